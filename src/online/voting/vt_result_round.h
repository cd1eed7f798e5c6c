// One round of the bracket: its name and its matches, one below the other.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"

namespace ostrel::ui {
class RectTransform;
class Text;
}

namespace ostrel::voting {

class VTResultRound : public Behaviour<VTResultRound, "VTResultRound"> {
public:
    static constexpr float kTitleSpace = 60;  // the round block is this much taller than its matches

    Ref<ui::Text> myRoundName;
    Ref<ui::RectTransform> myMatchContainer;
    Ref<GameObject> prfMatchItem;  // template of one match (outside this block)

    // mType 0 song, 1 music video, 2 photo; sNames for songs, thumbnails for pictures.
    GameObject* InstiAMatch(int mType, int theWinnderOrder, const std::array<std::string, 2>& sNames,
                            const std::array<std::shared_ptr<render::Sprite>, 2>& thumbnails);
    void RectUpdate();

    template <class F>
    void fields(F& f) {
        f.refs(myRoundName, myMatchContainer, prfMatchItem);
    }
};

}  // namespace ostrel::voting
