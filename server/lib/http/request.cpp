/*
 * Turns received bytes into a Request, or into a refusal with the status to answer.
 * parseRequestHead walks the head line by line: the first goes to parseRequestLine, the rest
 * become pairs of lower-case name and value, and a blank line ends it. No state is kept between
 * calls, so after Incomplete the caller passes the whole head again with more bytes. The body is
 * only measured here, not read.
 */
#include "server/lib/http/request.h"

#include <charconv>

namespace ostrel::server::http {
namespace {

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!isTokenChar(c)) return false;
    return true;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

HeadResult refuse(int status, std::string why) {
    HeadResult r;
    r.status = HeadResult::Status::Refused;
    r.refusal = status;
    r.why = std::move(why);
    return r;
}

bool parseRequestLine(std::string_view line, Request& out, HeadResult& bad) {
    auto sp1 = line.find(' ');
    auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    // Exactly two spaces are allowed: in "GET / HTTP/1.1" they sit at 3 and 5. With no first
    // space, sp1 is npos and is passed on as it is, since npos + 1 would wrap to 0.
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) {
        bad = refuse(400, "malformed request line");
        return false;
    }
    std::string_view method = line.substr(0, sp1), target = line.substr(sp1 + 1, sp2 - sp1 - 1),
                     version = line.substr(sp2 + 1);
    if (!isToken(method) || target.empty()) {
        bad = refuse(400, "malformed request line");
        return false;
    }
    for (unsigned char c : target)
        if (c <= 0x20 || c >= 0x7f) {
            bad = refuse(400, "malformed request target");
            return false;
        }
    if (version == "HTTP/1.1") out.http11 = true;
    else if (version == "HTTP/1.0") out.http11 = false;
    else {
        bad = refuse(505, "only HTTP/1.0 and HTTP/1.1 are spoken");
        return false;
    }
    out.method = std::string(method);
    out.target = std::string(target);
    return true;
}

}  // namespace

const std::string* Request::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (k == name) return &v;
    return nullptr;
}

bool Request::keepAlive() const {
    const std::string* c = header("connection");
    // A missing header reads as empty text, which leaves the decision to the version's default.
    std::string v = c ? lower(*c) : std::string();
    if (http11) return v.find("close") == std::string::npos;
    return v.find("keep-alive") != std::string::npos;
}

HeadResult parseRequestHead(std::string_view in, const Limits& limits, Request& out) {
    // Blank lines before a request are tolerated (a client's stray CRLF after a body).
    std::size_t pos = 0;
    while (pos < in.size() && (in[pos] == '\r' || in[pos] == '\n')) ++pos;
    // Cleared on each call, since an earlier Incomplete pass may have left headers here that would
    // then appear twice.
    out = Request{};
    HeadResult bad;
    bool firstLine = true;
    int lines = 0;
    std::size_t contentLength = 0;
    bool haveLength = false;
    while (true) {
        std::size_t nl = in.find('\n', pos);
        // A line ending beyond the limit counts as not there; in.size() is then above the limit
        // too, so it is refused with 431 rather than waited for. Skipped blank lines count towards
        // the limit.
        if (nl == std::string_view::npos || nl + 1 > limits.maxHeadBytes) {
            if (in.size() > limits.maxHeadBytes) return refuse(431, "request head too large");
            return HeadResult{};
        }
        std::string_view line = in.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = nl + 1;
        if (firstLine) {
            if (!parseRequestLine(line, out, bad)) return bad;
            firstLine = false;
            continue;
        }
        if (line.empty()) break;
        if (++lines > limits.maxHeaderLines) return refuse(431, "too many header lines");
        if (line.front() == ' ' || line.front() == '\t') return refuse(400, "folded header line");
        auto colon = line.find(':');
        // A space is no token character, so "Host : x" is refused, as is an empty name.
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return refuse(400, "malformed header line");
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        // Unsigned, so bytes from 0x80 up pass; as a signed char they would be negative and look
        // like control characters.
        for (unsigned char c : value)
            if ((c < 0x20 && c != '\t') || c == 0x7f) return refuse(400, "control character in a header");
        std::string name = lower(line.substr(0, colon));
        if (name == "transfer-encoding") return refuse(411, "a body needs a Content-Length");
        if (name == "content-length") {
            std::size_t n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size())
                return refuse(400, "malformed Content-Length");
            // Repeating the same length is accepted; two different ones would leave the end of the
            // body in doubt.
            if (haveLength && n != contentLength) return refuse(400, "conflicting Content-Length");
            if (n > limits.maxBodyBytes) return refuse(413, "body too large");
            contentLength = n;
            haveLength = true;
        }
        // Copies the value, as the view points into the caller's buffer.
        out.headers.emplace_back(std::move(name), std::string(value));
    }
    HeadResult done;
    done.status = HeadResult::Status::Complete;
    done.headBytes = pos;
    done.bodyBytes = contentLength;
    return done;
}

}  // namespace ostrel::server::http
