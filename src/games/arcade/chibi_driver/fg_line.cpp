/*
 * Lays out one piece of the road and offers it for reuse once the view has left it behind. place()
 * turns a centre, a size and the openings at both ends into six boxes, and each box sets both a
 * collision shape and its picture, so the two agree. setTheKillers() has to run again after
 * fControl changes, as each border holds its own reference.
 */
#include "games/arcade/chibi_driver/fg_line.h"

#include "games/arcade/chibi_driver/fg_control.h"
#include "games/arcade/chibi_driver/fg_killer.h"
#include "games/arcade/chibi_driver/fg_spawn.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/track_pool.h"

namespace ostrel {

void FG_Line::update() {
    if (!readyForReuse || !spControl) return;
    if (arcade::leftBehind(gameObject(), road.get(), spControl->view(), {0, 1})) spControl->reuseMe(&gameObject());
}

void FG_Line::setTheKillers() {
    for (auto& k : myKillers)
        if (k)
            if (auto* killer = k->get<FG_Killer>()) killer->fControl = fControl;
}

// Openings share c's coordinates, not the piece's own; s must be non-zero on both axes, since the
// borders divide by it.
void FG_Line::place(Vec2 c, Vec2 s, RoadSpan bottom, RoadSpan top) {
    Transform& t = gameObject().transform();
    t.localPosition = {c.x, c.y, 0};
    t.localRotation = 0;
    t.localScale = {s.x, s.y, 1};
    const float half = kBorder / 2, left = c.x - s.x / 2, right = c.x + s.x / 2;
    const float low = c.y - s.y / 2, high = c.y + s.y / 2;
    // Each stub runs from the side to the opening, overlapping the side at the corner.
    auto stub = [half](float from, float to, float y) {
        // An opening that reaches the side, or passes it, leaves no stub.
        if (to - from <= 1e-4f) return BorderBox{};
        return BorderBox{{from - half, y - half}, {to + half, y + half}};
    };
    // Order matters: three boxes a side, left first, each led by its full-height side, which the
    // loop finds at side * 3.
    boxes_ = {BorderBox{{left - half, low - half}, {left + half, high + half}}, stub(left, top.lo, high),
              stub(left, bottom.lo, low),
              BorderBox{{right - half, low - half}, {right + half, high + half}}, stub(top.hi, right, high),
              stub(bottom.hi, right, low)};
    // The borders' own axes are world units from the piece's centre.
    for (int side = 0; side < 2; ++side) {
        if (GameObject* k = myKillers[size_t(side)].get()) {
            k->transform().localPosition = {0, 0, -0.1f};
            k->transform().localRotation = 0;
            // Cancels the piece's scale, so sizes and offsets below stay unstretched.
            k->transform().localScale = {1 / s.x, 1 / s.y, 1};
        }
        for (int i = 0; i < 3; ++i) {
            const BorderBox& own = boxes_[size_t(side * 3 + i)];
            // A stub with no length doubles the side: every shape keeps its
            // one fixture, so laying the piece out again allocates nothing.
            const BorderBox& b = own.empty() ? boxes_[size_t(side * 3)] : own;
            Vec2 size{b.max.x - b.min.x, b.max.y - b.min.y};
            // With c.x = 1 and s.x = 4, left is -1; a top opening from 0 gives a stub centred on
            // -0.5, so at.x is -1.5.
            Vec2 at{(b.min.x + b.max.x) / 2 - c.x, (b.min.y + b.max.y) / 2 - c.y};
            if (auto* shape = parts[size_t(side)].shapes[size_t(i)].get()) {
                shape->setSize(size);
                shape->setOffset(at);
            }
            if (auto* art = parts[size_t(side)].art[size_t(i)].get()) {
                art->visible = !own.empty();
                art->size = size;
                art->gameObject().transform().localPosition = {at.x, at.y, 0};
            }
        }
    }
}

Vec2 FG_Line::centre() const {
    Vec3 p = gameObject().transform().localPosition;
    return {p.x, p.y};
}

Vec2 FG_Line::size() const {
    Vec3 s = gameObject().transform().localScale;
    return {s.x, s.y};
}

std::string FG_Line::placeText(bool wantCentre) const {
    Vec2 v = wantCentre ? centre() : size();
    return arcade::fieldText({v.x, v.y, 0});
}

}  // namespace ostrel
