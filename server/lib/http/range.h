#pragma once
// The Range header of a GET: one byte range is served as 206; several
// ranges, or anything else, are ignored and the whole body goes out once,
// so an answer is never larger than the file.
#include <cstddef>
#include <string_view>

namespace ostrel::server::http {

struct ByteRange {
    enum class Kind { Whole, Part, Unsatisfiable };
    Kind kind = Kind::Whole;
    std::size_t first = 0, last = 0;  // Part: inclusive
};

ByteRange parseRange(std::string_view header, std::size_t size);

}  // namespace ostrel::server::http
