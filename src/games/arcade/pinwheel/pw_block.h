// One block of the column: its colour type (0 to 3) shows as its tint and
// as a white symbol, the same symbol as on the catcher of its colour.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class PWBlock : public Behaviour<PWBlock, "PWBlock"> {
public:
    static constexpr int kTypes = 4;
    int32_t myType = 0;
    std::array<Color, kTypes> blColors{};                             // one per type (template-set)
    std::array<std::shared_ptr<render::Sprite>, kTypes> blSymbols{};  // one per type (template-set)
    Ref<render::SpriteRenderer> tile, symbol;                         // (template-set)

    void typeSet(int32_t id);

    template <class F>
    void fields(F& f) {
        f.field("myType", myType);
        f.refs(tile, symbol);
    }
};

}  // namespace ostrel
