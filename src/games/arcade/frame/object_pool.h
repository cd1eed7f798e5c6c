// A fixed pool of copies of a template object, created once when a game is
// first set up and moved about afterwards: nothing is created during play.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ostrel::arcade {

// `count` copies of `prototype` under `container`, in pool order, each
// named by nameOf(index) and shown. The copies keep the template's local
// placement.
std::vector<Ref<GameObject>> clonePool(GameObject* prototype, GameObject* container, int count,
                                       const std::function<std::string(int)>& nameOf);

}  // namespace ostrel::arcade
