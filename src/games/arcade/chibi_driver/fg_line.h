// One piece of Chibi Driver's road: a unit square scaled to (width, height),
// centred on its position, with two deadly borders. The borders close the
// road wherever it does not go on into the next piece: each runs up one
// side and along the top and bottom edges to the openings, on turns and
// straights alike, so leaving the road always crosses one.
#pragma once
#include <array>

#include "games/arcade/chibi_driver/fg_sweep.h"
#include "platform/engine/engine.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class FG_Control;
class FG_Spawn;

// An opening in a piece's top or bottom edge, as world x from lo to hi.
struct RoadSpan {
    float lo, hi;
};

// The boxes of one border: its side and the stubs along the top and the
// bottom edge (a stub is empty where the opening reaches the side).
struct BorderParts {
    std::array<Ref<physics::BoxCollider2D>, 3> shapes;
    std::array<Ref<render::SpriteRenderer>, 3> art;
    template <class F>
    void fields(F& f) {
        f.refs(shapes, art);
    }
};

class FG_Line : public Behaviour<FG_Line, "FG_Line"> {
public:
    static constexpr float kBorder = 0.12f;  // thickness of a border, world units

    Ref<FG_Control> fControl;
    Ref<FG_Spawn> spControl;
    std::array<Ref<GameObject>, 2> myKillers;  // left and right border (scene-set on the template)
    std::array<BorderParts, 2> parts;          // their shapes and art (scene-set on the template)
    Ref<render::SpriteRenderer> road;          // the piece's own art, for the out-of-view test
    bool readyForReuse = false;
    bool iTurnRight = false;

    void update() override;
    void setTheKillers();

    // Places the piece and lays its borders round it, open at `bottom` and `top`.
    void place(Vec2 centre, Vec2 size, RoadSpan bottom, RoadSpan top);
    Vec2 centre() const;
    Vec2 size() const;
    // The borders' boxes in the world, as placed.
    const std::array<BorderBox, 6>& borders() const { return boxes_; }

    template <class F>
    void fields(F& f) {
        f.field("readyForReuse", readyForReuse);
        f.field("iTurnRight", iTurnRight);
        f.computed("centre", [this] { return placeText(true); });
        f.computed("size", [this] { return placeText(false); });
        f.refs(fControl, spControl, myKillers, road);
        for (auto& p : parts) p.fields(f);
    }

private:
    std::string placeText(bool centre) const;
    std::array<BorderBox, 6> boxes_{};
};

}  // namespace ostrel
