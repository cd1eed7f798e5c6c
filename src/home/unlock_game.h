// The entrance quiz: seven questions about the group, asked one at a time on
// a panel of the home screen. Right answers are stored as they come; a wrong
// one goes back to the main screen; the seventh unlocks every game.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class HomeControl;

class UnlockGame : public Behaviour<UnlockGame, "UnlockGame"> {
public:
    static constexpr int kQuestions = 7;
    static constexpr int kAnswers = 4;
    static const std::string keyForProgress;  // "UnlockGameProgress"

    Ref<HomeControl> hControl;
    Ref<GameObject> myDisplay;
    Ref<ui::Text> txtQuestion;
    std::array<Ref<ui::Text>, kAnswers> txtAnswer;
    std::array<Ref<ui::Image>, kAnswers> imgAnswer;
    std::array<Ref<ui::Image>, kQuestions> indiPro;
    // 0: the current mark and the answer buttons; 1: a mark answered right;
    // 2: a mark still ahead.
    std::array<Color, 3> clr{Color::rgba8(255, 79, 139), Color::rgba8(46, 196, 166), Color::rgba8(196, 186, 228)};
    std::array<std::shared_ptr<const audio::Clip>, 2> sFX;  // right, wrong
    Ref<audio::AudioSource> sfxSource;

    int myProgress = 0;
    bool uCanPick = false;

    // Content: the questions and the four answer columns (entry q of column i
    // is answer i of question q).
    std::vector<std::string> libQuestions;
    std::vector<std::string> libA0, libA1, libA2, libA3;
    std::array<std::vector<std::string>, kAnswers> libAnswer;
    bool libSetup = false;
    std::array<int, kQuestions> libCorrect{1, 2, 0, 0, 3, 2, 1};
    void CallToPlay();
    void UserAnswer(int uPick);
    void QuitToMenu();

    // Which colour of _Clr each mark shows, as digits ("0222222"): harness.
    std::string marks() const;

    template <class F>
    void fields(F& f) {
        f.computed("marks", [this] { return marks(); });
        f.field("myProgress", myProgress);
        f.field("uCanPick", uCanPick);
        f.refs(hControl, myDisplay, txtQuestion, txtAnswer, imgAnswer, indiPro, sfxSource);
    }

private:
    void libSetupIfNeeded();
    void paintMarks();
    void askQuestion();
};

}  // namespace ostrel
