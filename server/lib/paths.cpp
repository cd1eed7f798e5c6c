/*
 * Decodes request paths, decides which ones are fit to use as relative paths, and picks a content
 * type. decodeSegments splits at "/" before it decodes, then puts each result through
 * isSafeSegment, the same check isSafeRelativePath applies to text taken as it stands. That order
 * matters, as an escaped separator must not create a new segment.
 */
#include "server/lib/paths.h"

namespace ostrel::server {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSafeSegment(std::string_view s) {
    if (s.empty() || s == "." || s == ".." || s.size() > 200) return false;
    for (unsigned char c : s) {
        // Unsigned, so the bytes of UTF-8 names, 0x80 and up, are not taken for control
        // characters.
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // Both digits must be there: "%4" has size 2 and fails at i = 0, while "%41" has size 3
        // and gives "A".
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        char d = char(hi * 16 + lo);
        if (d == '\0') return std::nullopt;
        out += d;
        i += 2;
    }
    return out;
}

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.size() > 1024) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!isSafeSegment(seg)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> decodeSegments(std::string_view raw) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = raw.find('/', start);
        auto seg = percentDecode(raw.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        // An empty segment fails, so a leading, trailing or doubled slash refuses the path;
        // "%2e%2e" fails as ".." and "a%2Fb" for its slash.
        if (!seg || !isSafeSegment(*seg)) return std::nullopt;
        out += (out.empty() ? "" : "/") + *seg;
        if (slash == std::string_view::npos) return out;
        start = slash + 1;
    }
}

std::string contentTypeFor(std::string_view path) {
    auto dot = path.rfind('.');
    // Taken after the last dot of the whole path: "a.b/c" gives "b/c", which matches nothing
    // below.
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "png") return "image/png";
    if (ext == "mp3") return "audio/mpeg";
    if (ext == "ogg") return "audio/ogg";
    if (ext == "txt") return "text/plain; charset=utf-8";
    if (ext == "json") return "application/json";
    if (ext == "xml") return "application/rss+xml; charset=utf-8";
    if (ext == "html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace ostrel::server
