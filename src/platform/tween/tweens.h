// The tween module in one include.
#pragma once
#include "platform/tween/ease.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"
