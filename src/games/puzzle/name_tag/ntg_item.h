// A name tag in the tray. Dragged, it follows the finger; over a cover
// that carries no tag yet it lights that cover (the cover entered last
// wins); dropped there it tags the cover and leaves the tray, dropped
// anywhere else it slides home in 0.3 seconds and stays placeable.
#pragma once
#include <array>

#include "platform/engine/engine.h"
#include "platform/ui/pointer.h"

namespace ostrel {

class NTGControl;
class NTGCover;

class NTGItem : public Behaviour<NTGItem, "NTGItem">, public ui::DragHandler {
public:
    static constexpr float kSlideHome = 0.3f;
    static constexpr int kMaxCovers = 3;

    int myCode = 0;
    bool imActivated = true;
    Ref<NTGCover> myCurrentTARGET;
    Vec2 myOriPosstion;
    std::array<Ref<NTGCover>, kMaxCovers> covers;  // the scene's covers
    Ref<NTGControl> control;

    void onBeginDrag(ui::PointerEvent&) override;
    void onDrag(ui::PointerEvent& e) override;
    void onEndDrag(ui::PointerEvent&) override;

    // Back in the tray at its starting place, placeable, over nothing.
    void BackToTray();
    // Checks the covers under the tag, as the trigger areas would.
    void touchCovers();

    template <class F>
    void fields(F& f) {
        f.field("myCode", myCode);
        f.field("imActivated", imActivated);
        f.refs(myCurrentTARGET, covers, control);
    }

private:
    std::array<bool, kMaxCovers> over_{};
};

}  // namespace ostrel
