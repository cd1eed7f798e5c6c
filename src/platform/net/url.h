#pragma once
#include <string>

namespace ostrel::net {

// Percent-encodes everything but unreserved characters, so the result is
// one path segment or one query value.
std::string encodeComponent(const std::string& text);

}  // namespace ostrel::net
