// The mixer: adds up every playing voice into interleaved float output,
// with short gain ramps so starts, stops, pauses and jumps do not click and
// a limiter that keeps the sum inside [-1, 1]. The audio device pulls it on
// its own thread (see device.h); headless runs advance it with the engine
// clock instead. Audio follows unscaled time: the time scale never slows or
// stops it; only setPaused() does (an advert over the screen).
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ostrel::audio {

struct Voice;

class Mixer {
public:
    static Mixer& get();

    // Output format; the device sets it when it opens. Default 44100 Hz stereo.
    void setFormat(int sampleRate, int channels);
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

    // Writes `frames` frames of output into `out` and moves every playing
    // voice on by as much.
    void mix(float* out, int frames);
    // Moves every voice on by `frames` frames as mix() would, without
    // making the sound (nothing plays it).
    void advance(int frames);

    void setPaused(bool paused);
    bool paused() const;
    void setVolume(float volume);  // master volume, 0 to 1
    float volume() const;

    // Headless runs: every engine frame moves the voices on by that frame's
    // unscaled seconds (in the render phase); the sound itself is made only
    // while it is captured.
    void driveByClock(bool on);
    bool drivenByClock() const { return clockHook_ != 0; }
    // Keeps the clock-driven output for inspection (tests).
    void setCapture(bool on);
    std::vector<float> takeCaptured();

    // Voices still sounding, tails and one-shots included.
    size_t soundingVoices() const;
    // Length of the click-free ramps, seconds.
    static constexpr double kRampSeconds = 0.005;

    // Used by sources.
    std::mutex& lock() const { return mutex_; }
    void addVoice(std::shared_ptr<Voice> v);     // caller holds lock()
    void removeVoice(const Voice* v);            // caller holds lock(); a sounding voice fades out first
    void fadeOutCopy(const Voice& v);            // caller holds lock(); leaves a tail of v's sound
    void stopOneShots(const void* owner);        // caller holds lock()
    int rampFrames() const { return rampFrames_; }

    // Forgets every voice and resets paused, volume and limiter (tests).
    void reset();

private:
    Mixer();
    void render(float* out, int frames);  // out null: advance only
    template <bool Write>
    void mixVoice(Voice& v, float* out, int frames);

    mutable std::mutex mutex_;
    int rate_ = 44100;
    int channels_ = 2;
    int rampFrames_ = 220;
    std::vector<std::shared_ptr<Voice>> voices_;
    bool paused_ = false;
    float masterGain_ = 1;  // ramps to 0 while paused
    float volume_ = 1;
    float limiterGain_ = 1;
    float limiterRelease_ = 0;
    std::vector<float> scratch_;

    uint64_t clockHook_ = 0;
    double clockFrames_ = 0;  // output frames owed to the clock, fraction kept
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<float> clockBuffer_;
    friend struct ClockDrive;
};

}  // namespace ostrel::audio
