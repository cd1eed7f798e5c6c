// The flow every level game shares, owned by the game's controller as a
// member (`puzzle::LevelFlow flow;`): the state and the level on screen and
// their publishing, the panels, the stored progress, the lives gate and one
// life per wrong move, help bought with coins, the reset dialog, the
// connection-error answer, one fetch at a time and waiting for lives.
//
//   void XXControl::start() {
//       if (!flow.open(MyUtils::_PRKeyXX, levelCount)) return;   // no lives: wait for them
//       CheckCurrentStage(false);
//   }
//   void XXControl::CheckCurrentStage(bool andLoad) {
//       if (flow.checkStage(andLoad) == puzzle::LevelFlow::Next::Load) LoadANewLevel();
//   }
//   void XXControl::LoadANewLevel() {
//       if (!flow.beginLevel()) return;
//       ... lay the level out ...
//       flow.fetch(*this, loadPhotos());   // which calls flow.levelReady() once in place
//   }
//
// The game keeps its own operation names (CheckCurrentStage, LoadANewLevel,
// WrongTap, ClickHelp, ConfirmBuySolution, ProgressToReset, ConfirmReplay,
// MakeResumeFromNoLife, ErrorWhenDownload) and calls the flow from them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/lives/life_manager.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/frame/connection_error.h"
#include "games/puzzle/frame/help_purchase.h"
#include "games/puzzle/frame/level_progress.h"
#include "games/puzzle/frame/level_state.h"
#include "games/puzzle/frame/reset_progress.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace ostrel::puzzle {

class LevelFlow {
public:
    LevelState state = LevelState::Hidden;
    int currentStage = 0;  // the level on screen, or next to play
    LevelProgress progress;

    // Scene-set; any may be missing. `morePanels` hide with the others.
    Ref<GameObject> pregame, playArea, noMoreLevel, loading;
    std::vector<Ref<GameObject>> morePanels;
    Ref<LifeManager> lives;  // null: a game without lives
    Ref<FlowerManager> wallet;

    template <class F>
    void fields(F& f) {
        f.field("currentState", state);
        f.field("currentStage", currentStage);
        f.refs(pregame, playArea, noMoreLevel, loading, morePanels, lives, wallet);
    }

    // In awake(): lives coming back ("MakeResumeFromNoLife") call `reaction`.
    void listenForLives(Component& control, std::function<void()> reaction);

    // Scene start: the progress key and the level count, the advert service
    // for the lives manager, every panel hidden, then the lives gate. False
    // while no lives are left: the no-lives dialog shows and the flow waits
    // for lives.
    bool open(std::string progressKey, int levelCount);

    enum class Next { NoMoreLevel, Pregame, Load };
    // Reads the progress into currentStage. Past the last level the
    // no-more-level panel shows; otherwise the pre-game panel, unless
    // `loadNow` (then the game loads the level).
    Next checkStage(bool loadNow);

    // A level begins to load: false when currentStage names no level. The
    // pre-game panel hides, the play area shows, the state is Loading.
    bool beginLevel();
    // The level is in place and takes moves (only from Loading).
    void levelReady();
    bool playing() const { return state == LevelState::Playing; }

    // Runs the level's fetch as a step sequence of `owner`; a fetch or a
    // solved pause still running is stopped first (one at a time).
    void fetch(Component& owner, Task task);
    void showLoading(bool on) const;
    // A fetch failed: the loading sign hides and the game's error dialog
    // shows; its answer goes to control.*answer (ErrorWhenDownload).
    template <class C>
    void downloadFailed(C& control, const ErrorDialogText& text, void (C::*answer)(int)) {
        showLoading(false);
        Ref<C> self(&control);
        showConnectionError(text, [self, answer](int b) {
            if (C* c = self.get()) (c->*answer)(b);
        });
    }
    // The error dialog's answer: true for "Try again" (fetch again); the
    // other button leaves for the home scene.
    bool retryAfterError(int button) const;

    // A wrong move costs one life; at 0 the lives manager shows its dialog
    // and the flow waits for lives.
    void wrongMove();
    // Lives came back: only a game stopped for lives starts over (the scene
    // loads again); a life regained while playing changes nothing.
    void resumeFromNoLife() const;
    // The same for a game that keeps its level on screen: a level that was
    // showing comes back as it was (true); without one the caller loads the
    // level the progress names (false). Not stopped for lives: nothing (true).
    bool resumeShownLevel(bool levelOnScreen);

    // The level is solved: the progress is stored at once, the state is
    // Solved, and `next` runs after `pauseSeconds` (CheckCurrentStage(true)).
    void solved(Component& owner, float pauseSeconds, std::function<void()> next);

    // Help is sold only while a level is playing and `useful`: the "Need
    // help?" dialog, whose answer goes to control.*answer (ConfirmBuySolution).
    template <class C>
    void offerHelp(C& control, int price, bool useful, void (C::*answer)(int)) {
        if (!useful || !playing()) return;
        Ref<C> self(&control);
        askToBuyHelp(price, [self, answer](int b) {
            if (C* c = self.get()) (c->*answer)(b);
        });
    }
    // The help's answer (or an unconfirmed help, button 0): true when it is
    // still useful and the wallet paid.
    bool payForHelp(int button, int price, bool useful) const;

    // The reset dialog; its answer goes to control.*answer (ConfirmReplay).
    template <class C>
    void offerReset(C& control, void (C::*answer)(int), const std::string& title = kResetTitle) {
        Ref<C> self(&control);
        askToReset([self, answer](int b) {
            if (C* c = self.get()) (c->*answer)(b);
        }, title);
    }
    // "YES" (0): progress 0 and the scene loads again.
    void resetIfYes(int button) const;

    void hidePanels() const;
    static void showPanel(GameObject* panel);

private:
    void stopRunning(Component& owner);
    Component::SequenceId fetchSeq_ = 0, solvedSeq_ = 0;
};

}  // namespace ostrel::puzzle
