// Playing a song clip in a quiz: the pitch is set before the position (a
// source that played backwards last plays forwards only with pitch 1 again),
// the position is clamped to the clip, and a start with nothing left to hear
// in the direction of play (forwards from the end, backwards from 0) plays
// nothing instead of wrapping to the other end.
#pragma once
#include <memory>

#include "platform/audio/audio_source.h"

namespace ostrel {

// Sets the clip when it differs, then pitch, then position, then plays.
// False when nothing was played (no source or clip, or nothing left).
bool playClipAt(audio::AudioSource* source, const std::shared_ptr<audio::Clip>& clip, double seconds, float pitch);

}  // namespace ostrel
