/*
 * Builds the start screen by creating one object named "HomeControl".
 */
#include "app/placeholder_home.h"

#include "platform/engine/object.h"

namespace ostrel::app {

void buildPlaceholderHome() { GameObject::create("HomeControl"); }

}  // namespace ostrel::app
