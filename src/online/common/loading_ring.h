// The online scenes' sign that something is on its way: a ring that turns
// in place, with a dot on it.
#pragma once
#include <string>

#include "platform/engine/object.h"

namespace ostrel::online {

GameObject* makeLoadingRing(GameObject* parent, const std::string& name, float size);

}  // namespace ostrel::online
