// The remote-photo widget the voting scene builds its cards and chart items
// with.
#pragma once
#include "core/widgets/auto_load_photo.h"
#include "core/widgets/auto_ratio_photo.h"
