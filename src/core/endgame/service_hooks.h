// What the end-of-game screen needs of the daily-mission service object
// ("DailyMissions"), as a small interface that its component implements; an
// object without such a component gives no badge.
#pragma once

namespace ostrel {

class GameObject;

// Completes today's mission for a game; true when the game is one of
// today's missions (also when it was completed earlier today).
struct MissionTracker {
    virtual ~MissionTracker() = default;
    virtual bool AMissionCompleted(int gameId) = 0;
};

// The first component of the object (and its children) that implements I,
// or null when the object is null or has none.
template <class I>
I* findService(GameObject* obj);

}  // namespace ostrel

#include "platform/engine/object.h"

namespace ostrel {
template <class I>
I* findService(GameObject* obj) {
    if (!obj) return nullptr;
    for (auto& c : obj->components())
        if (auto* i = dynamic_cast<I*>(c.get())) return i;
    for (auto& ch : obj->children())
        if (auto* i = findService<I>(ch.get())) return i;
    return nullptr;
}
}  // namespace ostrel
