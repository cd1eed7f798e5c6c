// Everything a game component needs from the engine, in one include.
#pragma once
#include "platform/engine/clock.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/task.h"
#include "platform/engine/types.h"
#include "platform/engine/world.h"
