#include "games/arcade/chibi_driver/fg_spawn.h"

#include <algorithm>
#include <cmath>

#include "games/arcade/chibi_driver/fg_control.h"

namespace ostrel {
namespace {

// The funnel the character starts in: centres and sizes of the first four pieces.
struct FunnelPiece {
    Vec2 centre, size;
};
constexpr FunnelPiece kFunnel[] = {{{0, -3}, {5, 6}}, {{0, 1}, {3.5f, 2}}, {{0, 3}, {2, 2}}, {{0, 6}, {1, 4}}};
constexpr int kFunnelPieces = 4;
constexpr float kColumnEdge = 2;   // the column turns back here
constexpr float kTurnHeight = 2;
constexpr int32_t kWideTurnsFrom = 7;      // lineCount from which turns may be wider than 2
constexpr int32_t kVariedStraightsFrom = 7;  // lineCount from which straights are 2 to 5 high

RoadSpan spanOf(Vec2 centre, float width) { return {centre.x - width / 2, centre.x + width / 2}; }

}  // namespace

void FG_Spawn::letSetUp(bool first) {
    if (first && track.makeOnce(prfPath.get(), container.get(), amount, "Line"))
        for (auto& piece : track.lines)
            if (auto* l = piece->get<FG_Line>()) {
                l->fControl = fControl;
                l->spControl = this;
                l->setTheKillers();
            }
    straightLine = false;
    track.restart();
    for (int i = 0; i < track.size(); ++i) {
        if (FG_Line* l = lineAt(i)) l->readyForReuse = false;
        moreLine(track.at(i), i - 1);
    }
    if (fControl) fControl->readyToPlay();
}

void FG_Spawn::firstTap() {
    for (auto& piece : track.lines)
        if (auto* l = piece->get<FG_Line>()) l->readyForReuse = true;
}

void FG_Spawn::moreLine(GameObject* lta, int32_t last) {
    auto* line = lta ? lta->get<FG_Line>() : nullptr;
    if (!line) return;
    if (track.lineCount < kFunnelPieces) {
        const FunnelPiece& f = kFunnel[track.lineCount];
        // Open at the top as wide as the next piece of the funnel, or the whole width.
        float next = track.lineCount + 1 < kFunnelPieces ? kFunnel[track.lineCount + 1].size.x : f.size.x;
        line->iTurnRight = false;
        line->place(f.centre, f.size, spanOf(f.centre, f.size.x), spanOf(f.centre, next));
    } else if (!straightLine) {
        makeTheTurn(lta, last);
    } else {
        makeTheStraight(lta, last);
    }
    ++track.lineCount;
}

// A turn on top of the previous piece, starting under its column and
// leading left or right; at the edges it turns back.
void FG_Spawn::makeTheTurn(GameObject* tgo, int32_t theLast) {
    FG_Line* line = tgo ? tgo->get<FG_Line>() : nullptr;
    FG_Line* p = lineAt(theLast);
    if (!line || !p) return;
    int a = Random::range(0, 2);
    float b = p->centre().x;
    bool right = b >= kColumnEdge ? false : b <= -kColumnEdge ? true : a == 0;
    float w = 2;
    if (track.lineCount >= kWideTurnsFrom) {
        int c = int(std::floor(right ? kColumnEdge - b : b + kColumnEdge));
        if (c + 1 > 2) w = float(Random::range(2, c + 1));
    }
    line->iTurnRight = right;
    Vec2 centre{right ? b - 0.5f + w / 2 : b + 0.5f - w / 2, p->centre().y + p->size().y / 2 + kTurnHeight / 2};
    // In under the previous column; out through the one-unit column at the far end.
    RoadSpan out = right ? RoadSpan{centre.x + w / 2 - 1, centre.x + w / 2} : RoadSpan{centre.x - w / 2, centre.x - w / 2 + 1};
    line->place(centre, {w, kTurnHeight}, spanOf(p->centre(), p->size().x), out);
    straightLine = true;
}

// A one-unit straight up from the far end of the turn below it.
void FG_Spawn::makeTheStraight(GameObject* tgo, int32_t theLast) {
    FG_Line* line = tgo ? tgo->get<FG_Line>() : nullptr;
    FG_Line* p = lineAt(theLast);
    if (!line || !p) return;
    float h = 4;
    if (track.lineCount >= kVariedStraightsFrom) h = float(Random::range(2, 6));
    float x = p->iTurnRight ? p->centre().x + p->size().x / 2 - 0.5f : p->centre().x - p->size().x / 2 + 0.5f;
    Vec2 centre{x, p->centre().y + kTurnHeight / 2 + h / 2};
    line->iTurnRight = false;
    line->place(centre, {1, h}, spanOf(centre, 1), spanOf(centre, 1));
    straightLine = false;
}

void FG_Spawn::reuseMe(GameObject* tgo) {
    track.moveToHead(tgo, [this](GameObject* p, int last) { moreLine(p, last); });
}

Vec2 FG_Spawn::sweep(Vec2 p, Vec2 d, float r) const {
    constexpr float kInside = 0.02f;  // how far into the border a stopped move ends
    float t = 1;
    bool touched = false;
    for (const auto& piece : track.lines) {
        auto* l = piece ? piece->get<FG_Line>() : nullptr;
        if (!l || !piece->activeInHierarchy()) continue;
        for (const BorderBox& b : l->borders()) {
            float at = firstTouch(p, d, r, b);
            if (at <= t) {
                t = at;
                touched = true;
            }
        }
    }
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (touched && length > 0) t = std::min(1.f, t + kInside / length);
    return {p.x + d.x * t, p.y + d.y * t};
}

GameObject* FG_Spawn::view() const { return fControl ? fControl->theCam() : nullptr; }

FG_Line* FG_Spawn::lineAt(int32_t index) const {
    GameObject* o = track.at(index);
    return o ? o->get<FG_Line>() : nullptr;
}

}  // namespace ostrel
