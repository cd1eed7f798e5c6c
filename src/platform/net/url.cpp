/*
 * Escapes text for use inside a URL and splits paths into segments, each in one pass over the
 * string.
 */
#include "platform/net/url.h"

namespace ostrel::net {

std::string encodeComponent(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up give table indexes of 0 to 15: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void appendPathSegments(const std::string& path, std::vector<std::string>& out) {
    std::size_t start = 0;
    // start may equal size(): for "a/" the last round finds an empty segment, adds nothing and
    // ends the loop.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

}  // namespace ostrel::net
