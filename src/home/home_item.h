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

class HomeItem : public Behaviour<HomeItem> {
public:
    Ref<HomeControl> hControl;
    int myGameID = -1;
    Ref<ui::Image> myIcon;
    std::vector<Ref<ui::Image>> myStars;  // may be empty
    std::array<Color, 2> cForStar{Color::rgba8(255, 196, 40), Color::rgba8(226, 219, 238)};  // earned, not earned
    Ref<ui::Text> stgProgress;            // optional

    // Stars painted by the last set-up (harness).
    int shownStars = 0;

    void awake() override;
    void SetMeUp(int theID, std::shared_ptr<render::Sprite> theIcon);
    void TapOnMe();

    void remap(CloneMap& m) override;
    const char* typeName() const override { return "HomeItem"; }
};

}  // namespace ostrel
