#pragma once
// Reads the pixel size of a PNG or JPEG from its header, without decoding,
// so an oversized picture is refused before anyone allocates for it.
#include <cstdint>
#include <optional>
#include <span>

namespace ostrel::net {

struct ImageSize {
    int width = 0;
    int height = 0;
};

std::optional<ImageSize> probeImageSize(std::span<const std::uint8_t> data);

}  // namespace ostrel::net
