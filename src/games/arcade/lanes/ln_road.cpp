#include "games/arcade/lanes/ln_road.h"

#include <algorithm>

#include "games/arcade/frame/object_pool.h"
#include "games/arcade/frame/view_zone.h"

namespace ostrel {
namespace {
constexpr float kTileZ = 5;        // behind everything on the road
constexpr float kBelowView = 6.3f;  // a tile this far under the view's centre has left it
}  // namespace

void LN_RoadControl::setUp() {
    if (!allBlock.empty()) return;
    allBlock = arcade::clonePool(prf.get(), &gameObject(), amount, [](int) { return std::string("RoadBlock"); });
    for (auto& b : allBlock)
        if (auto* rb = b->get<LN_RoadBlock>()) rb->rControl = this;
}

void LN_RoadControl::arrangeBLock() {
    for (size_t i = 0; i < allBlock.size(); ++i)
        if (allBlock[i]) allBlock[i]->transform().localPosition = {0, firstBL + distan * float(i), kTileZ};
}

// The tile goes from wherever it is in the stack to its top.
void LN_RoadControl::imOut(GameObject* iam) {
    auto it = std::find_if(allBlock.begin(), allBlock.end(), [iam](const Ref<GameObject>& b) { return b.get() == iam; });
    if (!iam || it == allBlock.end()) return;
    std::rotate(it, it + 1, allBlock.end());
    float top = allBlock.size() > 1 ? localY(allBlock.size() - 2) : firstBL - distan;
    iam->transform().localPosition = {0, top + distan, kTileZ};
}

void LN_RoadBlock::update() {
    if (!rControl || !rControl->theCam) return;
    if (gameObject().worldPosition().y < arcade::viewY(rControl->theCam.get()) - kBelowView) rControl->imOut(&gameObject());
}

}  // namespace ostrel
