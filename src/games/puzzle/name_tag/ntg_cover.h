// A cover over a face in the group photo: a question mark until a tag is
// dropped on it, then the tagged member's name. Tapping a tagged cover
// gives its tag back to the tray.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace ostrel {

class NTGControl;

class NTGCover : public Behaviour<NTGCover, "NTGCover">, public ui::PointerHandler {
public:
    int myMemberCode = 0;   // the answer
    int myTaggedCode = -1;  // the tag placed
    bool imTagged = false;
    Ref<GameObject> questionMark;
    Ref<ui::Text> caption;
    Ref<ui::Image> face;
    std::array<Color, 3> myColor{};       // 0 idle, 1 a tag hovers, 2 tagged
    std::vector<std::string> memberNames;  // roster order
    Ref<NTGControl> control;

    // Clears the tag, takes colour sid, shows the question mark; with sid 2
    // then records tgCode and shows that member's name in capitals.
    void ChangeMyStatus(int sid, int tgCode = -1);
    void TapOnMe();
    void onPointerClick(ui::PointerEvent&) override { TapOnMe(); }

    template <class F>
    void fields(F& f) {
        f.field("myMemberCode", myMemberCode);
        f.field("myTaggedCode", myTaggedCode);
        f.field("imTagged", imTagged);
        f.refs(questionMark, caption, face, control);
    }
};

}  // namespace ostrel
