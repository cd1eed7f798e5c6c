#pragma once
// HTTP/1.1 requests as ostrel-server reads them: the head is parsed from the
// bytes received so far, within limits on its size and its number of lines;
// a body is taken only with a Content-Length within the body limit (a
// chunked body is refused before any of it is read).
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel::server::http {

struct Limits {
    std::size_t maxHeadBytes = 16 * 1024;  // request line and headers together
    int maxHeaderLines = 64;
    std::size_t maxBodyBytes = 64 * 1024;
    double requestTimeout = 10.0;  // seconds from a request's first byte to its last
    double idleTimeout = 5.0;      // seconds a kept-alive connection may wait for its next request
    double writeTimeout = 10.0;    // seconds for the answer to leave
    int maxConnections = 1024;
    int maxConnectionsPerClient = 128;  // one address may not hold them all
};

struct Request {
    std::string method;
    std::string target;  // as sent, still percent-encoded
    bool http11 = true;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    // The first header of that (lower-case) name; nullptr when absent.
    const std::string* header(std::string_view name) const;
    // HTTP/1.1 keeps the connection unless told to close; 1.0 only when asked.
    bool keepAlive() const;
};

struct HeadResult {
    enum class Status { Incomplete, Complete, Refused };
    Status status = Status::Incomplete;
    std::size_t headBytes = 0;  // Complete: bytes of the head, its blank line included
    std::size_t bodyBytes = 0;  // Complete: the Content-Length
    int refusal = 0;            // Refused: the status to answer with
    std::string why;
};

// Parses the head at the start of `received`. Incomplete while the blank
// line has not arrived and no limit is broken yet.
HeadResult parseRequestHead(std::string_view received, const Limits& limits, Request& out);

}  // namespace ostrel::server::http
