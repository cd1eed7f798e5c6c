// PNG and JPEG to and from Image. Encoding never fails silently: empty bytes
// mean nothing could be written; decoding gives no image for bytes that are
// no picture.
//
//   auto png = image::encodePng(img);
//   if (auto back = image::decode(png)) ...
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace ostrel::image {

std::vector<uint8_t> encodePng(const Image& img);
// JPEG has no alpha: the picture is flattened onto white first.
std::vector<uint8_t> encodeJpeg(const Image& img, int quality = 88);

// PNG or JPEG bytes (the format is told by the bytes themselves).
std::optional<Image> decode(const std::vector<uint8_t>& bytes);
std::optional<Image> decodeFile(const std::string& path);
// Why the last decode failed, for the log.
std::string lastError();

}  // namespace ostrel::image
