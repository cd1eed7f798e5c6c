// Makes a level from its checked file: the root with its TrickyLevel
// filling the play frame, the question on top (and the desktop keys under
// it), the objects in file order, their blocks with their settings, the
// bindings, and the solution card the help shows.
#pragma once
#include <memory>

#include "games/puzzle/tricky_quest/tq_format.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"

namespace ostrel {
class TrickyLevel;
}

namespace ostrel::tricky {

struct BuildSounds {
    Ref<audio::AudioSource> source;
    std::shared_ptr<audio::Clip> tap;  // the blocks' own taps
};

// The object's tap as an event (on objects some binding listens to).
class TQTapSource : public Behaviour<TQTapSource, "TQTapSource"> {
public:
    TKEvent tapped;
};

// The level root, named "TrickyLevel", under `frame`.
TrickyLevel* buildLevel(const LevelPlan& plan, GameObject* frame, const BuildSounds& sounds);

}  // namespace ostrel::tricky
