// The Double Play stages that ask one question with a row of answers: a sum,
// a member's birth year, the colour of a shape, a member by name. Each starts
// with MakeAQuestion (the stage's start event) and ends at the first answer
// or with its countdown.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

// a + b = ?, three answers ten apart.
class DPLSMath : public Behaviour<DPLSMath, "DPLSMath"> {
public:
    static constexpr int kAnswers = 3;
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    std::array<Ref<ui::Text>, kAnswers> answerTexts;
    int a = 0, b = 0, rightPos = 0;

    void MakeAQuestion();
    // The numbers of a question, drawn or given.
    void Ask(int first, int second, int right);
    void UserAnswer(int pid);
    int answerShown(int i) const { return (a + b) + 10 * (i - rightPos); }

    template <class F>
    void fields(F& f) {
        f.field("a", a);
        f.field("b", b);
        f.field("rightPos", rightPos);
        f.refs(myManager, question, answerTexts);
    }
};

// A member's photo; the year of birth among three consecutive years.
class DPLSBirth : public Behaviour<DPLSBirth, "DPLSBirth"> {
public:
    static constexpr int kAnswers = 3;
    Ref<DPLGame> myManager;
    Ref<ui::Image> photo;
    Ref<ui::Text> nameText;
    std::array<Ref<ui::Text>, kAnswers> answerTexts;
    std::vector<std::shared_ptr<render::Sprite>> mAvatar;  // one per member, roster order
    std::vector<std::string> libOfName;
    std::array<int, 7> bYears{};
    std::string askEnd;  // after the name: ", born in?"
    int member = 0, rightPos = 0;

    void MakeAQuestion();
    void UserAnswer(int pid);

    template <class F>
    void fields(F& f) {
        f.field("member", member);
        f.field("rightPos", rightPos);
        f.refs(myManager, photo, nameText, answerTexts);
    }
};

// Three shapes painted in three colours: "what color is the STAR ?", and
// three swatches to answer with.
class DPLSColor : public Behaviour<DPLSColor, "DPLSColor"> {
public:
    static constexpr int kCount = 3;
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    std::array<Ref<ui::Image>, kCount> shapes;   // "_Shapes"
    std::array<Ref<ui::Image>, kCount> aBacks;   // "_ABacks", the swatches
    std::array<Color, kCount> oColors{};         // "_OColors"
    std::array<std::string, kCount> shapeNames;  // in shape order
    std::string askStart, askEnd;                // around the shape's name
    int askedColor = 0;
    std::vector<int> shapeOrder{0, 1, 2}, answerOrder{0, 1, 2};

    void MakeAQuestion();
    void UserAnswer(int aid);
    // The swatch that shows the asked colour.
    int rightSwatch() const;

    template <class F>
    void fields(F& f) {
        f.field("askedColor", askedColor);
        f.computed("rightSwatch", [this] { return std::to_string(rightSwatch()); });
        f.refs(myManager, question, shapes, aBacks);
    }
};

// "tap " + a member's name, and the seven members' photos.
class DPLSMember : public Behaviour<DPLSMember, "DPLSMember"> {
public:
    Ref<DPLGame> myManager;
    Ref<ui::Text> question;
    std::vector<std::string> libOfName;
    std::string askStart;  // "tap "
    int member = 0;

    void MakeAQuestion();
    void TapAnAnswer(int aid);

    template <class F>
    void fields(F& f) {
        f.field("member", member);
        f.refs(myManager, question);
    }
};

}  // namespace ostrel::DoublePlay
