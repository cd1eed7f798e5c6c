// One game card of the home screen: the game's icon, its stars from the
// stored best and, for the level games, the stage progress as a percentage.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class HomeControl;

class HomeItem : public Behaviour<HomeItem, "HomeItem"> {
public:
    Ref<HomeControl> hControl;
    int myGameID = -1;
    Ref<ui::Image> myIcon;
    std::vector<Ref<ui::Image>> myStars;  // may be empty
    std::array<Color, 2> cForStar{Color{1, 1, 1, 1}, Color{0.5f, 0.45f, 0.7f, 0.28f}};  // earned, not earned
    Ref<ui::Text> stgProgress;            // optional

    // Stars painted by the last set-up (harness).
    int shownStars = 0;
    void SetMeUp(int theID, std::shared_ptr<render::Sprite> theIcon);
    void TapOnMe();

    template <class F>
    void fields(F& f) {
        f.field("myGameID", myGameID);
        f.field("shownStars", shownStars);
        f.refs(hControl, myIcon, myStars, stgProgress);
    }
};

}  // namespace ostrel
