// Where the music is, in seconds of audio, once a frame. Before the audio
// plays the clock counts the engine clock up to the moment it is due; the
// frame the audio starts is its time 0; from then on it moves by the frame
// time and leans toward each new reading of the audio source, jumping to it
// past a gap (a stall, a device restart). A device that reports its position
// in buffer steps thus still gives a smooth clock that never drifts from
// the source.
#pragma once

namespace ostrel::audio {
class AudioSource;
}

namespace ostrel::ftb {

class MusicClock {
public:
    // Counts from -leadIn seconds at the engine time `now`; the audio is due
    // when the clock reaches 0.
    void begin(double now, double leadIn);
    // The audio plays from this frame on.
    void audioStarted() { audioStarted_ = justStarted_ = true; }
    // Once a frame: the clock for the frame at engine time `now`.
    double advance(double now, double deltaTime, const audio::AudioSource* source);
    double seconds() const { return seconds_; }

private:
    double start_ = 0, leadIn_ = 0;
    double seconds_ = 0;
    double lastReading_ = -1;
    bool audioStarted_ = false, justStarted_ = false;
};

}  // namespace ostrel::ftb
