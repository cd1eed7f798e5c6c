// The audio module in one include: clips, sources, the mixer and the device.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/audio/device.h"
#include "platform/audio/mixer.h"
#include "platform/audio/vibrate.h"
