// MP3 through LAME at a constant bit rate, with an Info tag so that decoders
// know the exact length.
#include "assetgen/audio.h"

#include <lame/lame.h>

#include <algorithm>

namespace assetgen {

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps) {
    std::vector<uint8_t> out;
    if ((pcm.channels != 1 && pcm.channels != 2) || pcm.rate <= 0) return out;
    lame_t lame = lame_init();
    if (!lame) return out;
    lame_set_in_samplerate(lame, pcm.rate);
    lame_set_num_channels(lame, pcm.channels);
    lame_set_out_samplerate(lame, pcm.rate);  // no resampling at low bit rates
    lame_set_mode(lame, pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return out;
    }

    const int frames = int(pcm.samples.size() / pcm.channels);
    const int chunk = 8192;
    std::vector<unsigned char> buf(size_t(1.25 * chunk) + 7200);
    std::vector<short> mono;
    for (int at = 0; at < frames; at += chunk) {
        int n = std::min(chunk, frames - at);
        const short* src = pcm.samples.data() + size_t(at) * pcm.channels;
        int got = pcm.channels == 2
                      ? lame_encode_buffer_interleaved(lame, const_cast<short*>(src), n, buf.data(), int(buf.size()))
                      : lame_encode_buffer(lame, src, nullptr, n, buf.data(), int(buf.size()));
        if (got < 0) break;
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    int got = lame_encode_flush(lame, buf.data(), int(buf.size()));
    if (got > 0) out.insert(out.end(), buf.begin(), buf.begin() + got);

    // The stream began with a blank frame reserved for the Info tag.
    size_t tagSize = lame_get_lametag_frame(lame, buf.data(), buf.size());
    if (tagSize > 0 && tagSize <= out.size()) std::copy(buf.begin(), buf.begin() + tagSize, out.begin());
    lame_close(lame);
    return out;
}

} // namespace assetgen
