// The trigger areas: the coin's (the character collects it) and the two
// beyond the sides of the view, which hide a monster that reaches them and
// so hand it back to the pool.
#pragma once
#include <cstdint>

#include "platform/engine/engine.h"

namespace ostrel {

class UDControl;

enum class UDTriggerKind : int32_t { Coin = 0, Respawn = 1 };
const char* nameOf(UDTriggerKind t);

class UDTrigger : public Behaviour<UDTrigger, "UDTrigger"> {
public:
    using MyType = UDTriggerKind;
    MyType mType = MyType::Coin;
    Ref<UDControl> uControl;  // scene-set

    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("mType", mType);
        f.refs(uControl);
    }
};

}  // namespace ostrel
