// SDL2 audio output. The callback runs on SDL's audio thread and takes the
// mixer's lock for the length of one buffer.
#include <SDL.h>

#include "platform/audio/device.h"
#include "platform/audio/mixer.h"
#include "platform/engine/log.h"

namespace ostrel::audio {
namespace {
SDL_AudioDeviceID g_device = 0;

void pull(void*, Uint8* stream, int len) {
    Mixer& m = Mixer::get();
    int frames = len / static_cast<int>(sizeof(float) * m.channels());
    m.mix(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

bool openDevice() {
    if (g_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: short enough for taps to sound on time
    want.callback = pull;
    // SDL converts the format if it must; rate and channels we follow.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                       SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (!g_device) {
        log::warn(std::string("audio: cannot open a device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer::get().driveByClock(false);
    Mixer::get().setFormat(have.freq, have.channels);
    SDL_PauseAudioDevice(g_device, 0);
    log::info("audio: device open at " + std::to_string(have.freq) + " Hz, " + std::to_string(have.channels) +
              " channels");
    return true;
}

void closeDevice() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool deviceOpen() { return g_device != 0; }

}  // namespace ostrel::audio
