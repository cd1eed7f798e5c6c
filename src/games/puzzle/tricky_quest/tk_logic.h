// Tricky Quest blocks without input of their own: a typed answer checked on
// submit, and a count of conditions that must all be met.
#pragma once
#include <string>

#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/engine/engine.h"
#include "platform/ui/text_input.h"

namespace ostrel::TrickyQuestUtils {

class TKInput : public Behaviour<TKInput, "TKInput"> {
public:
    Ref<ui::TextInput> theIP;
    std::string theRes;  // the expected answer
    TKEvent evComplete, evWrong;

    // The field's text against the answer, both lower-cased; nothing is trimmed.
    void ClickSubmit() const;

    template <class F>
    void fields(F& f) {
        f.field("theRes", theRes);
        f.refs(theIP);
    }
};

class TKMultiCondition : public Behaviour<TKMultiCondition, "TKMultiCondition"> {
public:
    int amountOfCondi = 1;
    int condiCount = 0;
    bool condiMet = false;
    bool callSuccessImmediately = false;
    TKEvent evSucces, evFail;

    void ResetCount() {
        condiCount = 0;
        condiMet = false;
    }
    void MoreCondiMet();
    void CheckTheCondi() const { (condiMet ? evSucces : evFail).raise(); }

    template <class F>
    void fields(F& f) {
        f.field("_AmountOfCondi", amountOfCondi);
        f.field("condiCount", condiCount);
        f.field("condiMet", condiMet);
    }
};

}  // namespace ostrel::TrickyQuestUtils
