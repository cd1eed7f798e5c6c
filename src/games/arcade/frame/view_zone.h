// Trigger areas that travel with the view (the edges a game watches, a
// recycling zone): a box carried by the camera, on the play plane.
#pragma once
#include <string>

#include "platform/engine/object.h"

namespace ostrel::arcade {

// A trigger box `size` across, its centre `offset` from the view's centre,
// a child of `camera` named `name`.
GameObject* makeViewZone(GameObject* camera, const std::string& name, Vec2 offset, Vec2 size);

// The height of the view's centre (the camera's), 0 without one.
float viewY(const GameObject* camera);

}  // namespace ostrel::arcade
