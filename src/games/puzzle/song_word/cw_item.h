// A slot of the title or a letter tile of Song word: one letter or empty,
// and a tap that goes to the controller.
#pragma once
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

class CW_Main;

class CW_Item : public Behaviour<CW_Item, "CW_Item"> {
public:
    std::string myCha;     // its letter, or empty
    bool imInName = true;  // a slot of the title; false for a tile
    Ref<CW_Main> control;
    Ref<ui::Text> caption;

    void clickOnMe();
    void setLetter(const std::string& letter);
    bool empty() const { return myCha.empty(); }

    template <class F>
    void fields(F& f) {
        f.field("myCha", myCha);
        f.field("imInName", imInName);
        f.refs(control, caption);
    }
};

}  // namespace ostrel
