// A character of Dual: it wears a member picture whenever it is shown (when
// realAva is set), and meeting an obstacle ends the game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class DualControl;

class DualCha : public Behaviour<DualCha, "DualCha"> {
public:
    Ref<DualControl> dControl;                           // scene-set
    std::string theName = "DualObstacle";                // the name that kills
    bool realAva = true;
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set)
    Ref<render::SpriteRenderer> face;                   // where the picture shows (scene-set)

    void onEnable() override;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return arcade::fieldText(gameObject().worldPosition()); });
        f.field("realAva", realAva);
        f.refs(dControl, face);
    }
};

}  // namespace ostrel
