#include "games/arcade/angle_jump/ag_spawnner.h"

#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/frame/object_pool.h"

namespace ostrel {
namespace {

// The difficulty tiers, chosen by spCount before it is counted up.
struct Tier {
    int fromCount;            // first spCount of the tier
    float gapMin, gapMax;     // vertical gap to the planet below, world units
    float scaleMin, scaleMax;
    float spinMin, spinMax;   // degrees per second
    int deadlyOneIn;          // deadly when an integer draw over [0, n) gives 0; 0 = never
};
constexpr Tier kTiers[] = {
    {0, 1.8f, 2.6f, 0.2f, 0.3f, 110, 150, 0},
    {4, 1.8f, 3.0f, 0.16f, 0.25f, 130, 210, 5},
    {8, 2.0f, 3.5f, 0.15f, 0.2f, 160, 250, 4},
    {15, 2.2f, 4.2f, 0.13f, 0.2f, 190, 360, 3},
};

const Tier& tierFor(int spCount) {
    const Tier* t = &kTiers[0];
    for (const Tier& k : kTiers)
        if (spCount >= k.fromCount) t = &k;
    return *t;
}

}  // namespace

void AG_Spawnner::LetSetUp() {
    spCount = 0;
    if (firstSetup) {
        allPlanet = arcade::clonePool(thePRF.get(), container.get(), poolAmount,
                                       [this](int) { return plnName; });
        planetsCreated_ += int(allPlanet.size());
        for (auto& pl : allPlanet)
            if (auto* p = pl->get<AG_Planet>()) p->aControl = aControl.get();
    }
    if (allPlanet.empty()) return;

    // Planet 0: where the first jump from (0, -4) lands.
    GameObject* first = allPlanet[0].get();
    first->transform().localPosition = {0, -2, 0};
    if (auto* p = first->get<AG_Planet>()) {
        Color tint = ARandomColorForMe();
        auto member = ARandomMember();
        p->SetThisUp(tint, 120, member, false);
        p->imActive = false;
    }
    first->transform().localScale = {0.25f, 0.25f, 0};
    lastY = -2;
    spCount = 1;

    for (size_t i = 1; i < allPlanet.size(); ++i) ReuseThisPlanet(allPlanet[i].get());

    firstSetup = false;
    if (aControl) aControl->CompleteSetUp();
}

// The draws are made in a fixed order: deadly, spin, sense, tint, member
// (and the starting angle inside SetThisUp), gap, x, scale.
void AG_Spawnner::ReuseThisPlanet(GameObject* thePL) {
    if (!thePL) return;
    auto* planet = thePL->get<AG_Planet>();
    const Tier& tier = tierFor(spCount);

    bool deadly = tier.deadlyOneIn > 0 && Random::range(0, tier.deadlyOneIn) == 0;
    float spin = Random::range(tier.spinMin, tier.spinMax);
    if (Random::range(0, 2) == 1) spin = -spin;
    Color tint = ARandomColorForMe();
    auto member = ARandomMember();
    if (planet) {
        planet->SetThisUp(tint, spin, member, deadly);
        planet->imActive = false;
    }
    float gap = Random::range(tier.gapMin, tier.gapMax);
    float x = Random::range(-1.8f, 1.8f);
    float s = Random::range(tier.scaleMin, tier.scaleMax);

    thePL->transform().localScale = {s, s, 0};
    thePL->transform().localPosition = {x, lastY + gap, 0};
    lastY += gap;
    spCount += 1;
}

Color AG_Spawnner::ARandomColorForMe() {
    if (plColor.empty()) return {1, 1, 1, 1};
    return plColor[size_t(Random::range(0, int(plColor.size())))];
}

std::shared_ptr<render::Sprite> AG_Spawnner::ARandomMember() {
    if (memberImage.empty()) return nullptr;
    return memberImage[size_t(Random::range(0, int(memberImage.size())))];
}

}  // namespace ostrel
