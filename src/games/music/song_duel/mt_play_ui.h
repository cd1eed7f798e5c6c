// One player's half of the duel screen: the score bar and points, the count
// before a question, the four titles and the sign that the other player
// answered first. The top half is the same, turned 180 degrees.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel {

class MT_Control;

class MT_PlayUI : public Behaviour<MT_PlayUI, "MT_PlayUI"> {
public:
    static constexpr int kOptions = 4;

    MT_Control* mControl = nullptr;
    int myID = 0, otID = 1;
    Ref<ui::RectTransform> scoreScale;  // "_ScoreScale"
    Ref<ui::Text> sTxt;                 // the points
    Ref<ui::Text> nextCountdown;
    Ref<GameObject> nextAlertGroup;     // "_NextAlertGroup"
    Ref<GameObject> songQuestion;       // "_SongQuestion"
    std::array<Ref<ui::Text>, kOptions> sAnswer;   // "_SAnswer[i]"
    std::array<Ref<ui::Image>, kOptions> sAns;     // "_SAns[i]"
    Ref<GameObject> lossTurn;           // "_LossTurn"
    std::array<Color, 3> ansColor{};    // neutral, right, wrong

    void UserAnswer(int theID);

    // What the controller shows on this half.
    void showCount(int shown);
    void showQuestion(const std::vector<std::string>& titles);
    void resetForNext();
    void markAnswer(int option, bool right);

    template <class F>
    void fields(F& f) {
        f.field("myID", myID);
        f.field("otID", otID);
        f.refs(scoreScale, sTxt, nextCountdown, nextAlertGroup, songQuestion, sAnswer, sAns, lossTurn);
    }

private:
    int shownCount_ = -1;
};

}  // namespace ostrel
