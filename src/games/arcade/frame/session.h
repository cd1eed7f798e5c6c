// The flow every arcade game shares, owned by the game's controller as a
// member (`arcade::Session<XXState> session;`): the state and its
// publishing, the panels, the score, the first tap, the one game-over guard
// with its step sequence, the shake-then-end ending and the replay.
//
//   class XXControl : public Behaviour<XXControl, "XXControl"> {
//   public:
//       arcade::Session<XXState> session{{XXState::Loading, XXState::Ready, XXState::Playing, XXState::Over}};
//       template <class F> void fields(F& f) { session.fields(f); f.refs(...); }
//       void update() override { session.takeFirstTap(); }
//       void onHit() { session.end(*this, arcade::Ending(0.5f).shaking(0.4f)); }
//       void clickRetry() { session.replay(*this); setUp(); }
//   };
//
// The scene sets the panels (`session.pregame = ...`); the game keeps its
// own operation names and calls the session from them.
#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>

#include "games/arcade/frame/arcade_state.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/replay.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace ostrel::arcade {

// Which values of the game's own state enumeration mean what.
template <class E>
struct Phases {
    E loading, ready, playing, over;
};

// How a game ends, after the Over state is set: `feedback` at once (a
// sound, an effect), a shake of the main camera when `shake` > 0, then
// `delay` seconds, then the play field hides (every panel with `hideAll`),
// the end panel gets the final score (`finalScore()` when given, read at
// that moment, else the session's score) and shows.
//
//   session.end(*this, arcade::Ending(0.5f).shaking(0.4f).withFeedback([this] { sound->play(); }));
struct Ending {
    explicit Ending(float delaySeconds) : delay(delaySeconds) {}
    Ending& shaking(float strength, float seconds = 0.2f) {
        shake = strength;
        shakeSeconds = seconds;
        return *this;
    }
    Ending& hidingAll() {
        hideAll = true;
        return *this;
    }
    Ending& withFeedback(std::function<void()> fn) {
        feedback = std::move(fn);
        return *this;
    }
    Ending& scoring(std::function<int()> fn) {
        finalScore = std::move(fn);
        return *this;
    }

    float delay;
    float shake = 0;  // strength in world units; 0 = no shake
    float shakeSeconds = 0.2f;
    bool hideAll = false;
    std::function<void()> feedback;
    std::function<int()> finalScore;
};

// The ending as a step sequence (Session::end runs it).
Task runEnding(Ending how, Ref<GameObject> playLayout, Ref<GameObject> endPanel, const int32_t* score,
               std::function<void()> hidePanels);

// The phases of the shared state sets; a game's own enumeration passes its own.
template <class E>
constexpr Phases<E> defaultPhases() {
    if constexpr (std::is_same_v<E, PreparingState>)
        return {PreparingState::Loading, PreparingState::Preparing, PreparingState::Playing, PreparingState::Over};
    else
        return {E(0), E(1), E(2), E(3)};
}

template <class E = ArcadeState>
class Session {
public:
    explicit Session(Phases<E> phases = defaultPhases<E>()) : state(phases.loading), phases_(phases) {}

    E state;
    int32_t score = 0;
    Ref<GameObject> pregame, playLayout, endPanel, loading;  // scene-set; any may be missing

    // Publishes the state and the score under the game's names, and declares the panels.
    template <class F>
    void fields(F& f, const char* stateName = "currentState", const char* scoreName = "theScore") {
        f.field(stateName, state);
        if (scoreName) f.field(scoreName, score);
        f.refs(pregame, playLayout, endPanel, loading);
    }

    bool ready() const { return state == phases_.ready; }
    bool playing() const { return state == phases_.playing; }
    bool over() const { return state == phases_.over; }

    void hidePanels() const { arcade::hidePanels({pregame.get(), playLayout.get(), endPanel.get(), loading.get()}); }

    // Set-up begins: Loading, every panel hidden, the loading panel shown.
    void beginSetUp() {
        state = phases_.loading;
        hidePanels();
        showPanel(loading.get());
    }
    // Set-up is done: score 0, the loading panel hidden, the play field and
    // the instructions over it shown, Ready.
    void completeSetUp() {
        score = 0;
        arcade::hidePanels({loading.get()});
        showPanel(playLayout.get());
        showPanel(pregame.get());
        state = phases_.ready;
    }
    // Per frame while Ready: true in the frame the first tap starts play
    // (the instructions hide). The same tap may act in the game.
    bool takeFirstTap() {
        if (!ready() || !firstTap(pregame.get())) return false;
        state = phases_.playing;
        return true;
    }
    // For games with a start control on the instructions panel.
    void startPlay() {
        arcade::hidePanels({pregame.get()});
        state = phases_.playing;
    }

    // The one way a game ends: false, and nothing happens, once it is over
    // (two endings in one frame run one ending). Steps of the game that are
    // still pending test over() before they act.
    bool end(Component& owner, Ending how) {
        if (over()) return false;
        state = phases_.over;
        if (how.feedback) how.feedback();
        endSequence_ = owner.startSequence(
            runEnding(std::move(how), playLayout, endPanel, &score, [this] { hidePanels(); }));
        return true;
    }

    // Replay without reloading the scene: the ending stops, effects go back
    // to the pool, tweens on the play field stop and the end panel hides.
    // The game then runs its set-up again.
    void replay(Component& owner) {
        owner.stopSequence(endSequence_);
        endSequence_ = 0;
        clearForReplay(playLayout.get(), endPanel.get());
    }

private:
    Phases<E> phases_;
    Component::SequenceId endSequence_ = 0;
};

}  // namespace ostrel::arcade
