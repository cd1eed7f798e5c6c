// A trail behind a moving object: a ribbon through the places it passed in
// the last `seconds`, full width at the object and narrowing to nothing at
// the tail, shading from `head` to `tail`. The ribbon is drawn by a fixed
// row of quads made with the scene (addTrail), under a parent of their own,
// so nothing is made while it runs.
//
//   Trail* t = arcade::addTrail(runner, playLayout, {.seconds = 0.45f, .width = 0.42f, .head = pink});
//   t->setEmitting(false);  // before a jump to the start: no streak across the screen
#pragma once
#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

struct TrailLook {
    float seconds = 0.4f;  // how long a passed place stays in the trail
    float width = 0.4f;    // world units at the object
    Color head{1, 1, 1, 0.9f};
    Color tail{1, 1, 1, 0};
    int sortingOrder = 7;
    int quads = 64;        // the most pieces the ribbon has
};

class Trail : public Behaviour<Trail, "Trail"> {
public:
    float seconds = 0.4f;
    float width = 0.4f;
    Color head, tail;
    float minStep = 0.06f;  // world units moved before a new place is kept
    std::vector<Ref<render::SpriteRenderer>> quads;  // the ribbon's pieces (scene-set)

    bool emitting() const { return emitting_; }
    // Off forgets the trail at once; on starts a new one from where the object is.
    void setEmitting(bool on);
    int places() const { return count_; }

    void lateUpdate() override;

    template <class F>
    void fields(F& f) {
        f.field("emitting", emitting_);
        f.computed("places", [this] { return std::to_string(count_); });
        f.refs(quads);
    }

private:
    struct Place {
        Vec2 at;
        float time;
    };
    static constexpr int kMaxPlaces = 64;
    void keep(Vec2 at);
    void layQuads(Vec2 from);
    std::array<Place, kMaxPlaces> places_{};
    int newest_ = -1, count_ = 0;  // a ring: newest_ is the last kept place
    float clock_ = 0;
    bool emitting_ = true;
};

// Adds a Trail to `mover`, with its quads made under a new object "Trail"
// at the origin of `parent` (an unmoving parent, such as the play field).
Trail* addTrail(GameObject* mover, GameObject* parent, const TrailLook& look);

}  // namespace ostrel::arcade
