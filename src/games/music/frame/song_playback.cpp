#include "games/music/frame/song_playback.h"

#include <algorithm>

namespace ostrel {

bool playClipAt(audio::AudioSource* source, const std::shared_ptr<audio::Clip>& clip, double seconds, float pitch) {
    if (!source) return false;
    if (!clip) {
        source->stop();
        return false;
    }
    if (source->clip() != clip) source->setClip(clip);
    source->stop();
    source->setPitch(pitch);
    const double length = clip->length();
    const double at = std::clamp(seconds, 0.0, length);
    // One frame of sound at least must lie ahead in the direction of play.
    const double frame = clip->sampleRate() > 0 ? 1.0 / clip->sampleRate() : 0.0;
    bool nothingLeft = pitch >= 0 ? at >= length - frame : at <= frame;
    if (nothingLeft || pitch == 0) return false;
    source->setTime(at);
    source->play();
    return true;
}

}  // namespace ostrel
