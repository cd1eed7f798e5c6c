/*
 * Builds the bytes of an answer. serialize first settles the range, which may change both the
 * status and the slice of the body, and only then writes the status line and the length that
 * depend on them. refusal needs no Request, as it serves cases where none was read whole, and it
 * always announces a close.
 */
#include "server/lib/http/response.h"

#include "server/lib/http/range.h"

namespace ostrel::server::http {

const char* reasonPhrase(int s) {
    switch (s) {
        case 200: return "OK";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Content Too Large";
        case 416: return "Range Not Satisfiable";
        case 428: return "Precondition Required";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Unknown";
    }
}

// Writes 206 or 416 back into res, so the caller sees the status that went out; res.body itself
// stays whole.
std::string serialize(const Request& req, Response& res, bool keepAlive) {
    std::string_view body = res.body;
    std::string contentRange;
    // A range applies only to a 200 answer to a GET; on others, such as a 404, the header is
    // ignored.
    const std::string* range = req.method == "GET" && res.status == 200 && res.rangesAllowed ? req.header("range") : nullptr;
    if (range) {
        ByteRange r = parseRange(*range, res.body.size());
        if (r.kind == ByteRange::Kind::Part) {
            res.status = 206;
            // last is inclusive: 0 to 99 of 1000 bytes is 100 bytes, sent as "bytes 0-99/1000".
            body = body.substr(r.first, r.last - r.first + 1);
            contentRange = "bytes " + std::to_string(r.first) + "-" + std::to_string(r.last) + "/" +
                           std::to_string(res.body.size());
        } else if (r.kind == ByteRange::Kind::Unsatisfiable) {
            res.status = 416;
            contentRange = "bytes */" + std::to_string(res.body.size());
            body = {};
        }
    }
    std::string out;
    out.reserve(160 + body.size());
    out += "HTTP/1.1 " + std::to_string(res.status) + " " + reasonPhrase(res.status) + "\r\n";
    out += "Content-Type: " + res.contentType + "\r\n";
    // Length of the slice, not of res.body; a HEAD answer states it too, though its body is left
    // out below.
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (res.rangesAllowed) out += "Accept-Ranges: bytes\r\n";
    if (!contentRange.empty()) out += "Content-Range: " + contentRange + "\r\n";
    for (const auto& [k, v] : res.headers) out += k + ": " + v + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (req.method != "HEAD") out.append(body);
    return out;
}

std::string refusal(int status, const std::string& why) {
    std::string body = "{\"error\":\"" + why + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace ostrel::server::http
