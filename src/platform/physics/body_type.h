// The engine's body types as Box2D's (inside the physics module only).
#pragma once
#include <box2d/box2d.h>

#include "platform/physics/rigidbody.h"

namespace ostrel::physics::detail {

inline b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace ostrel::physics::detail
