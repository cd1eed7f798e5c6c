/*
 * Reads one byte range out of a Range header and fits it to a body of size bytes. parseRange
 * strips the unit, splits at the dash and has number convert the sides; syntax it does not take
 * yields Whole, while a well-formed range starting past the end yields Unsatisfiable.
 */
#include "server/lib/http/range.h"

#include <charconv>
#include <optional>

namespace ostrel::server::http {
namespace {

std::optional<std::size_t> number(std::string_view s) {
    std::size_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

ByteRange parseRange(std::string_view h, std::size_t size) {
    ByteRange whole;
    constexpr std::string_view unit = "bytes=";
    if (h.substr(0, unit.size()) != unit) return whole;
    h.remove_prefix(unit.size());
    if (h.find(',') != std::string_view::npos) return whole;
    auto dash = h.find('-');
    if (dash == std::string_view::npos) return whole;
    std::string_view a = h.substr(0, dash), b = h.substr(dash + 1);
    ByteRange r;
    r.kind = ByteRange::Kind::Part;
    if (a.empty()) {
        // The last n bytes.
        auto n = number(b);
        if (!n) return whole;
        if (*n == 0 || size == 0) return {ByteRange::Kind::Unsatisfiable, 0, 0};
        // Of 1000 bytes, "-200" gives 800 to 999, and "-5000" gives 0 to 999.
        r.first = *n >= size ? 0 : size - *n;
        r.last = size - 1;
        return r;
    }
    auto first = number(a);
    if (!first) return whole;
    std::optional<std::size_t> last = b.empty() ? std::optional<std::size_t>(*first) : number(b);
    if (!last || *last < *first) return whole;
    if (*first >= size) return {ByteRange::Kind::Unsatisfiable, 0, 0};
    // An open end borrowed first above only to pass the order check; size is above 0 here, so size
    // - 1 cannot wrap.
    if (b.empty()) last = size - 1;
    r.first = *first;
    r.last = *last >= size ? size - 1 : *last;
    return r;
}

}  // namespace ostrel::server::http
