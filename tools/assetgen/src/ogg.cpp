// OGG Vorbis through libvorbisenc, variable bit rate.
#include "assetgen/audio.h"

#include <vorbis/vorbisenc.h>

namespace assetgen {

namespace {

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

// Returns an empty vector when the channel count or rate is not positive, or when libvorbisenc
// refuses the settings, so an empty result means failure.
std::vector<uint8_t> encodeOgg(const Pcm& pcm, float quality) {
    std::vector<uint8_t> out;
    if (pcm.channels <= 0 || pcm.rate <= 0) return out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "ostrel-assetgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4F53544C);  // a fixed serial keeps the bytes reproducible

    // The three header packets go on pages of their own.
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) appendPage(out, page);

    // Moves every block that is ready through analysis, bitrate management and paging. The null
    // packet makes vorbis_analysis leave its result for vorbis_bitrate_addblock, and pageout
    // releases only pages that are due, so a remainder can wait in the stream until the final
    // flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) appendPage(out, page);
            }
        }
    };

    // Counts whole frames only: 7 stereo samples give 3 frames, and the last sample is left out.
    const size_t frames = pcm.samples.size() / pcm.channels;
    const size_t chunk = 4096;
    for (size_t at = 0; at < frames; at += chunk) {
        size_t n = std::min(chunk, frames - at);
        float** buf = vorbis_analysis_buffer(&vd, int(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < pcm.channels; ++c) buf[c][i] = pcm.samples[(at + i) * pcm.channels + c] / 32768.0f;
        vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    // Writing zero frames marks the end of the signal; the drain after it collects the last
    // blocks, whose final packet carries the end-of-stream flag.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page)) appendPage(out, page);

    // Clearing runs in reverse of the set-up: the block and the dsp state refer to vi, so vi goes
    // last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace assetgen
