// Makes a group's objects from its template: the group root (named
// "GDA_Group_" + n, hidden), one child per obstacle with its sprite, body and
// collider, and the choreography when the template has one.
#pragma once
#include <vector>

#include "games/arcade/guardian/gda_template.h"
#include "platform/engine/object.h"

namespace ostrel::guardian {

GameObject* makeGroup(const GroupLayout& layout, int number, const std::vector<Color>& tints, GameObject* parent);

}  // namespace ostrel::guardian
