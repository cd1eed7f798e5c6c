#pragma once
#include <string>
#include <vector>

namespace ostrel::net {

// Percent-encodes everything but unreserved characters, so the result is
// one path segment or one query value.
std::string encodeComponent(const std::string& text);
// Appends the non-empty segments of a slash-separated path ("a//b/" gives a, b).
void appendPathSegments(const std::string& path, std::vector<std::string>& out);

}  // namespace ostrel::net
