/*
 * Finds a picture's size from its leading bytes. The PNG reader looks at fixed offsets; when it
 * declines, the JPEG reader hops from segment to segment until a frame header gives height and
 * width. Truncated or malformed headers and zero sides end as nullopt, and the only upper bound
 * applied here is that of an int.
 */
#include "platform/net/image_probe.h"

#include <cstring>

namespace ostrel::net {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t((p[0] << 8) | p[1]); }

std::optional<ImageSize> png(std::span<const std::uint8_t> d) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (d.size() < 24 || std::memcmp(d.data(), sig, 8) != 0 || std::memcmp(d.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    std::uint32_t w = be32(d.data() + 16), h = be32(d.data() + 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> jpeg(std::span<const std::uint8_t> d) {
    if (d.size() < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
    std::size_t i = 2;
    // Walk the marker segments up to the first start-of-frame.
    while (i + 4 <= d.size()) {
        if (d[i] != 0xff) return std::nullopt;
        std::uint8_t m = d[i + 1];
        if (m == 0xff) { ++i; continue; }
        if (m == 0xd8 || m == 0x01 || (m >= 0xd0 && m <= 0xd7)) { i += 2; continue; }
        std::uint16_t len = be16(d.data() + i + 2);
        if (len < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame range but start no frame: two carry coding tables and
        // one is reserved.
        bool sof = m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
        if (sof) {
            // The loop condition vouches for four bytes only, while the width ends at i + 8.
            if (i + 9 > d.size()) return std::nullopt;
            int h = be16(d.data() + i + 5), w = be16(d.data() + i + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return ImageSize{w, h};
        }
        if (m == 0xd9 || m == 0xda) return std::nullopt;  // end or scan before any frame
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + std::size_t(len);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> probeImageSize(std::span<const std::uint8_t> data) {
    if (auto s = png(data)) return s;
    return jpeg(data);
}

}  // namespace ostrel::net
