// One playing stream of a clip inside the mixer. A source owns one voice;
// one-shots and the short fade-out tails left behind by stop, pause and
// jumps are voices of their own that the mixer drops when they are done.
// Every field is guarded by the mixer's lock.
#pragma once
#include <memory>

#include "platform/audio/clip.h"

namespace ostrel::audio {

struct Voice {
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<const Clip> clip;
    State state = State::Stopped;
    double pos = 0;          // clip frames from the start
    float pitch = 1;         // wanted playback rate, -3 to 3
    float pitchNow = 1;      // rate in use; glides toward pitch while audible
    float volume = 1;        // 0 to 1
    float gain = 0;          // click-free envelope, ramps toward gainTarget
    float gainTarget = 0;
    bool loop = false;
    bool transient = false;  // a one-shot or a tail: removed when it ends
    const void* owner = nullptr;  // the source that started a one-shot
};

}  // namespace ostrel::audio
