// The chibi: a member's face on a small body. It wears a member picture
// whenever it is shown (when realAva is set), and touching a gate part
// ("Block") ends the game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class JTControl;

class JTChibi : public Behaviour<JTChibi, "JTChibi"> {
public:
    Ref<JTControl> jControl;                            // scene-set
    std::string blName = "Block";
    bool realAva = true;                                // wear a member picture
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set)
    Ref<render::SpriteRenderer> face;                  // where the picture shows (scene-set)

    void onEnable() override;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("realAva", realAva);
        f.refs(jControl, face);
    }
};

}  // namespace ostrel
