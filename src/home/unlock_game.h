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
    static const std::string _KeyForProgress;  // "UnlockGameProgress"

    Ref<HomeControl> hControl;
    Ref<GameObject> myDisplay;
    Ref<ui::Text> _TxtQuestion;
    std::array<Ref<ui::Text>, kAnswers> _TxtAnswer;
    std::array<Ref<ui::Image>, kAnswers> _ImgAnswer;
    std::array<Ref<ui::Image>, kQuestions> _IndiPro;
    // 0: the current mark and the answer buttons; 1: a mark answered right;
    // 2: a mark still ahead.
    std::array<Color, 3> _Clr{Color::rgba8(255, 79, 139), Color::rgba8(46, 196, 166), Color::rgba8(196, 186, 228)};
    std::array<std::shared_ptr<const audio::Clip>, 2> sFX;  // right, wrong
    Ref<audio::AudioSource> sfxSource;

    int myProgress = 0;
    bool uCanPick = false;

    // Content: the questions and the four answer columns (entry q of column i
    // is answer i of question q).
    std::vector<std::string> _LibQuestions;
    std::vector<std::string> _LibA0, _LibA1, _LibA2, _LibA3;
    std::array<std::vector<std::string>, kAnswers> _LibAnswer;
    bool libSetup = false;
    std::array<int, kQuestions> _LibCorrect{1, 2, 0, 0, 3, 2, 1};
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
        f.refs(hControl, myDisplay, _TxtQuestion, _TxtAnswer, _ImgAnswer, _IndiPro, sfxSource);
    }

private:
    void libSetupIfNeeded();
    void paintMarks();
    void askQuestion();
};

}  // namespace ostrel
