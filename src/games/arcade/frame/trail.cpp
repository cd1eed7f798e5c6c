#include "games/arcade/frame/trail.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"
#include "games/arcade/frame/scene_kit.h"

namespace ostrel::arcade {
namespace {

constexpr float kDegrees = 57.2957795f;

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Trail::setEmitting(bool on) {
    if (!on) {
        count_ = 0;
        newest_ = -1;
        for (auto& q : quads)
            if (q) q->visible = false;
    }
    emitting_ = on;
}

void Trail::keep(Vec2 at) {
    newest_ = (newest_ + 1) % kMaxPlaces;
    places_[size_t(newest_)] = {at, clock_};
    count_ = std::min(count_ + 1, kMaxPlaces);
}

void Trail::lateUpdate() {
    clock_ += Time::deltaTime();
    Vec3 p3 = gameObject().worldPosition();
    Vec2 at{p3.x, p3.y};
    // Places older than the trail's time fall off the tail.
    while (count_ > 0) {
        int oldest = (newest_ - count_ + 1 + kMaxPlaces) % kMaxPlaces;
        if (clock_ - places_[size_t(oldest)].time <= seconds) break;
        --count_;
    }
    if (emitting_) {
        if (count_ == 0) {
            keep(at);
        } else {
            Vec2 last = places_[size_t(newest_)].at;
            float dx = at.x - last.x, dy = at.y - last.y;
            if (dx * dx + dy * dy >= minStep * minStep) keep(at);
        }
    }
    layQuads(at);
}

// Quad k joins the k-th and (k+1)-th points of the ribbon, counted from the
// object back to the oldest place; each is as wide and as coloured as the
// age of its older end says. Pieces meet end to end on a straight run (an
// overlap would show twice through a see-through colour) and reach over
// each other at a bend by what closes the gap on its outer side.
void Trail::layQuads(Vec2 from) {
    size_t used = 0;
    GameObject* parent = quads.empty() || !quads[0] ? nullptr : quads[0]->gameObject().parent();
    Affine2 toLocal = parent ? parent->worldMatrix().inverse() : Affine2{};
    Vec2 a = toLocal.apply(from);
    float lastAngle = 0, lastReach = 0;
    render::SpriteRenderer* last = nullptr;
    for (int k = 0; k < count_ && used < quads.size(); ++k) {
        const Place& pl = places_[size_t((newest_ - k + kMaxPlaces) % kMaxPlaces)];
        Vec2 b = toLocal.apply(pl.at);
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-4f) continue;
        float age = std::clamp((clock_ - pl.time) / std::max(seconds, 1e-4f), 0.f, 1.f);
        float w = width * (1 - age);
        float angle = std::atan2(dy, dx);
        float reach = 0;
        if (last) {
            float turn = std::remainder(angle - lastAngle, 6.2831853f);
            reach = 0.5f * w * std::min(std::tan(std::abs(turn) * 0.5f), 1.f);
            // The piece before reaches forward over the joint by as much.
            last->size.x = lastReach + reach;
            Transform& lt = last->gameObject().transform();
            float shift = reach * 0.5f;
            lt.localPosition.x += std::cos(lastAngle) * shift;
            lt.localPosition.y += std::sin(lastAngle) * shift;
        }
        render::SpriteRenderer* q = quads[used++].get();
        if (!q) continue;
        Transform& t = q->gameObject().transform();
        // Centred as if it also reached back by `reach`.
        float back = reach * 0.5f;
        t.localPosition = {(a.x + b.x) * 0.5f - std::cos(angle) * back, (a.y + b.y) * 0.5f - std::sin(angle) * back,
                           t.localPosition.z};
        t.localRotation = angle * kDegrees;
        q->size = {len + reach, w};
        q->color = mix(head, tail, age);
        q->visible = true;
        last = q;
        lastAngle = angle;
        lastReach = len + reach;
        a = b;
    }
    for (; used < quads.size(); ++used)
        if (quads[used]) quads[used]->visible = false;
}

Trail* addTrail(GameObject* mover, GameObject* parent, const TrailLook& look) {
    GameObject* holder = GameObject::create("Trail", parent);
    auto* trail = mover->add<Trail>();
    trail->seconds = look.seconds;
    trail->width = look.width;
    trail->head = look.head;
    trail->tail = look.tail;
    auto plain = arcade::plainSprite();
    for (int i = 0; i < look.quads; ++i) {
        GameObject* q = GameObject::create("TrailPiece", holder);
        auto* r = q->add<render::SpriteRenderer>();
        r->sprite = plain;
        r->sortingOrder = look.sortingOrder;
        r->raycastTarget = false;
        r->visible = false;
        trail->quads.emplace_back(r);
    }
    return trail;
}

}  // namespace ostrel::arcade
