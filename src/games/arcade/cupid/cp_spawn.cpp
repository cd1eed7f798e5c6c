/*
 * Dresses the target for each new run by the hits so far: picture, speed, path height and scale,
 * and then LetsGo sends it off along a path. CallNextMember reads spCount but does not raise it,
 * so the count must be up to date before the call. CallReset clears the count and puts the speed
 * back.
 */
#include "games/arcade/cupid/cp_spawn.h"

#include "games/arcade/cupid/cp_target.h"

namespace ostrel {

namespace {
// Path height and target scale by hits so far; h is drawn before s.
struct Step {
    int fromCount;
    float h0, h1, s0, s1;
};
constexpr Step kSteps[] = {
    {0, -1, -1, 0.4f, 0.4f},      {2, -1, 0, 0.35f, 0.4f},     {4, 0, 1, 0.3f, 0.35f},
    {6, 1, 2, 0.25f, 0.35f},      {9, 2, 3, 0.25f, 0.3f},      {12, 2.5f, 3, 0.2f, 0.3f},
};

// The last row that count reaches wins, so kSteps must stay sorted by fromCount. A count of 7
// passes 0, 2, 4 and 6 but not 9, giving a height of 1 to 2 and a scale of 0.25 to 0.35.
const Step& stepFor(int count) {
    const Step* s = &kSteps[0];
    for (const Step& k : kSteps)
        if (count >= k.fromCount) s = &k;
    return *s;
}
}  // namespace

void CupidSpawn::CallReset() {
    spCount = 0;
    if (character)
        if (auto* t = character->get<CupidTarget>()) t->theMoveSpeed = firstMoveSpeed;
}

void CupidSpawn::CallNextMember() {
    GameObject* c = character.get();
    if (!c) return;
    auto* target = c->get<CupidTarget>();
    c->setActive(true);
    if (target && target->face && !mbImage.empty())
        target->face->sprite = mbImage[size_t(Random::range(0, int(mbImage.size())))];
    // A real division: the speed after n hits is 5 + (1 + ... + n) / 10.
    if (target && target->theMoveSpeed < maxMoveSpeed) target->theMoveSpeed += float(spCount) / 10.f;
    const Step& st = stepFor(spCount);
    float h = Random::range(st.h0, st.h1);
    float s = Random::range(st.s0, st.s1);
    if (GameObject* box = container.get()) box->transform().localPosition = {0, h, 0};
    c->transform().localScale = {s, s, 0};
    // Set in world space after the container has moved, so the target waits at height 6 whatever h
    // is, while its path shifts with the container.
    c->setWorldPosition({0, 6, 0});
    if (target) target->LetsGo();
}

}  // namespace ostrel
