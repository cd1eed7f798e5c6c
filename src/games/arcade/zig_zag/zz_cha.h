// The character of Zig Zag. Its small trigger area tells which block it
// stands on: a higher block that it reaches becomes its block, leaving an
// older one scores, and leaving its own block ends the game. Only during
// play: blocks laid out again for a replay also leave it.
#pragma once
#include <memory>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class ZZControl;
class ZZSpawn;

class ZZCha : public Behaviour<ZZCha, "ZZCha"> {
public:
    Ref<GameObject> currentBlock;                        // the block it stands on; firstGround at first
    Ref<ZZControl> gControl;                             // scene-set
    Ref<ZZSpawn> sControl;                               // scene-set
    bool realAva = false;                                // wear a member picture
    std::vector<std::shared_ptr<render::Sprite>> mbimg;  // member pictures (scene-set)
    Ref<render::SpriteRenderer> face;                   // scene-set

    void onEnable() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("realAva", realAva);
        f.computed("position", [this] { return arcade::fieldText(gameObject().worldPosition()); });
        f.computed("onBlock", [this] { return std::string(currentBlock ? currentBlock->name() : "none"); });
        f.refs(currentBlock, gControl, sControl, face);
    }

private:
    bool isPath(const GameObject& o) const;
};

}  // namespace ostrel
