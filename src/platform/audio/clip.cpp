/*
 * Turns encoded files or raw samples into immutable clips. A file is read whole, its format is
 * recognised from its bytes, and the matching decoder fills a PCM buffer; float samples are
 * converted instead. Both routes end in fromPcm16, the one place that builds a clip and checks its
 * layout. A resource loader registered during static initialisation puts the file route behind
 * Resources.
 */
#include "platform/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/audio/decode/decoders.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel::audio {

std::shared_ptr<Clip> Clip::fromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::warn("audio: cannot open " + path.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromMemory(bytes.data(), bytes.size(), path.stem().string());
}

std::shared_ptr<Clip> Clip::fromMemory(const void* data, size_t size, std::string name) {
    auto* d = static_cast<const uint8_t*>(data);
    decode::Pcm pcm;
    // This text survives only for an unrecognised format; a failing decoder replaces it with its
    // own.
    std::string error = "unknown audio format";
    bool ok = false;
    switch (decode::sniff(d, size)) {
        case decode::Format::Wav: ok = decode::wav(d, size, pcm, error); break;
        case decode::Format::Ogg: ok = decode::ogg(d, size, pcm, error); break;
        case decode::Format::Mpeg: ok = decode::mpeg(d, size, pcm, error); break;
        case decode::Format::Unknown: break;
    }
    if (!ok) {
        log::warn("audio: " + (name.empty() ? std::string("clip") : name) + ": " + error);
        return nullptr;
    }
    return fromPcm16(std::move(pcm.samples), pcm.sampleRate, pcm.channels, std::move(name));
}

std::shared_ptr<Clip> Clip::fromPcm16(std::vector<int16_t> interleaved, int sampleRate, int channels,
                                      std::string name) {
    // The channel count must be positive before the remainder and division below.
    if (sampleRate <= 0 || channels <= 0) return nullptr;
    std::shared_ptr<Clip> c(new Clip());
    c->name_ = std::move(name);
    c->rate_ = sampleRate;
    c->channels_ = channels;
    // Seven stereo samples are cut to six, which makes three frames.
    interleaved.resize(interleaved.size() - interleaved.size() % channels);  // whole frames only
    c->frames_ = static_cast<int64_t>(interleaved.size() / channels);
    c->pcm_ = std::move(interleaved);
    return c;
}

std::shared_ptr<Clip> Clip::fromFloat(const std::vector<float>& interleaved, int sampleRate, int channels,
                                      std::string name) {
    std::vector<int16_t> pcm(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), [](float f) {
        if (!std::isfinite(f)) f = 0;
        // Full scale is lopsided: -1.0 maps to -32768, but 1.0 would give 32768, one too many for
        // 16 bits, and is held at 32767.
        return static_cast<int16_t>(std::lround(std::clamp(f * 32768.0f, -32768.0f, 32767.0f)));
    });
    return fromPcm16(std::move(pcm), sampleRate, channels, std::move(name));
}

void registerClipLoader() {
    Resources::registerLoader<Clip>([](const std::string& path) -> std::shared_ptr<Clip> {
        auto file = Resources::resolve(path, {".ogg", ".wav", ".mp3"});
        if (!file) return nullptr;
        auto clip = Clip::fromFile(*file);
        // The resource path replaces the bare file stem, so "s12" becomes "Songs/s12". Writing the
        // private name is why the function is a friend of Clip.
        if (clip) clip->name_ = path;
        return clip;
    });
}

namespace {
// The constant exists for its initialiser, whose comma expression performs the registration.
[[maybe_unused]] const bool registered = (registerClipLoader(), true);
}

}  // namespace ostrel::audio
