// The answer panel of the song quizzes: a few option buttons with a title
// each, a right and a wrong mark per option and a frame that shows which
// option was right. One tap a question: the quiz opens the panel (canClick)
// after SetUpAnswers, a tap closes it, marks the options and raises
// evAnswerCorrect or evAnswerWrong.
#pragma once
#include <string>
#include <vector>

#include "core/widgets/event.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class AnsOptions : public Behaviour<AnsOptions, "AnsOptions"> {
public:
    std::vector<Ref<ui::Text>> txtNames;      // "_TXTNames[i]": one per option
    std::vector<Ref<GameObject>> resCorrect;  // "_ResCorrect[i]"
    std::vector<Ref<GameObject>> resWrong;    // "_ResWrong[i]"
    std::vector<Ref<GameObject>> recCheckCTN; // "_RecCheckCTN[i]"
    int correctPick = 0;
    bool canClick = false;
    int lastPicked = -1;                      // the option tapped for the current question
    Event evAnswerCorrect, evAnswerWrong;     // "_EVAnswerCorrect", "_EVAnswerWrong"

    // Shows the titles and hides every mark and frame; canClick is left as it is.
    void SetUpAnswers(int iCorrect, const std::vector<std::string>& aString);
    void UserAnswer(int picked);
    int AmountOfOptions() const { return static_cast<int>(txtNames.size()); }

    template <class F>
    void fields(F& f) {
        f.field("correctPick", correctPick);
        f.field("canClick", canClick);
        f.field("lastPicked", lastPicked);
        f.refs(txtNames, resCorrect, resWrong, recCheckCTN);
    }
};

}  // namespace ostrel
