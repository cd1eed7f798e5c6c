// An audio clip: the whole sound decoded into memory as interleaved 16-bit
// PCM, with its own sample rate and channel count. Clips are shared and
// never change once made, so the mixer reads them without locking.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ostrel::audio {

void registerClipLoader();

class Clip {
public:
    // Decodes an OGG Vorbis, WAV or MPEG audio file; the format is told by
    // the file's first bytes, not its name. Null (and a log line) on failure.
    static std::shared_ptr<Clip> fromFile(const std::filesystem::path& path);
    static std::shared_ptr<Clip> fromMemory(const void* data, size_t size, std::string name = {});
    // Clips made from samples (tests, generated sounds). Float samples are in [-1, 1].
    static std::shared_ptr<Clip> fromPcm16(std::vector<int16_t> interleaved, int sampleRate, int channels,
                                           std::string name = {});
    static std::shared_ptr<Clip> fromFloat(const std::vector<float>& interleaved, int sampleRate, int channels,
                                           std::string name = {});

    const std::string& name() const { return name_; }
    int sampleRate() const { return rate_; }    // frames per second
    int channels() const { return channels_; }
    int64_t frames() const { return frames_; }  // samples per channel
    double length() const { return rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0.0; }  // seconds

    // One sample as a float in [-1, 1).
    float sample(int64_t frame, int channel) const {
        return pcm_[static_cast<size_t>(frame * channels_ + channel)] * (1.0f / 32768.0f);
    }
    const int16_t* data() const { return pcm_.data(); }

private:
    friend void registerClipLoader();
    Clip() = default;
    std::string name_;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::vector<int16_t> pcm_;
};

// Makes Resources::load<audio::Clip>("Songs/s12") find "Songs/s12.ogg",
// ".wav" or ".mp3" under the resource roots. Runs on its own when this
// module is linked; calling it again is harmless.
void registerClipLoader();

}  // namespace ostrel::audio
