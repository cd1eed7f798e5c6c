#pragma once
// Turning request paths into safe relative paths. Every segment is checked
// on its own: no "." or "..", no empty segments, no separators or control
// characters hidden behind percent-encoding, no absolute paths.
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::server {

// Percent-decoding; nullopt on a broken escape or an encoded NUL.
std::optional<std::string> percentDecode(std::string_view text);

// A path of plain segments joined by "/" ("OstrelGame/DailyReward/bgr0.jpg").
bool isSafeRelativePath(std::string_view path);

// Joins the raw (still encoded) segments of a URL path after decoding each
// one; a segment that decodes to contain "/" or "\" is refused.
std::optional<std::string> decodeSegments(std::string_view rawPath);

// Content type by file extension.
std::string contentTypeFor(std::string_view path);

}  // namespace ostrel::server
