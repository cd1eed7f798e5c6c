#pragma once
// Asynchronous HTTP on libcurl's multi interface, driven from the game
// thread: start a request, call poll() once a frame, read the result when
// isDone(). Only http and https are spoken, also after a redirect.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/request.h"

namespace ostrel::net {

using RequestPtr = std::shared_ptr<Request>;

enum class Method { Get, Put, Patch, Post, Delete };

struct Limits {
    std::size_t maxBodyBytes = 16u << 20;   // bytes kept in memory
    std::size_t maxFileBytes = 256u << 20;  // bytes written by a file download
    int maxImageSide = 8192;                 // pixels, either side
    long maxImagePixels = 32l << 20;         // width × height
    int maxRedirects = 4;
    double connectTimeout = 10.0;            // seconds
    double totalTimeout = 60.0;              // seconds, memory requests
    double fileTimeout = 600.0;              // seconds, file downloads
    // A transfer slower than this many bytes a second for lowSpeedTime
    // seconds is given up: a stalled server is noticed long before the
    // total time-out.
    long lowSpeedBytes = 1;
    double lowSpeedTime = 15.0;              // seconds
};

struct RequestOptions {
    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with Put, Patch and Post
    std::string filePath;              // non-empty: write the body to this file
    bool image = false;                // check the picture's dimensions when done
};

RequestPtr start(RequestOptions options);

RequestPtr getText(const std::string& url);
RequestPtr getBytes(const std::string& url);
// Bytes of a PNG or JPEG picture whose size is within the limits; anything
// else finishes as a content error with an empty body.
RequestPtr getImage(const std::string& url);
// Writes the body to a temporary file beside `path` and renames it into
// place only when the whole answer arrived with a 2xx status.
RequestPtr download(const std::string& url, const std::string& path);
RequestPtr getJson(const std::string& url, std::vector<std::string> headers = {});
RequestPtr sendJson(Method method, const std::string& url, const nlohmann::json& body,
                    std::vector<std::string> headers = {});

// Nesting deeper than this in outside JSON is refused before it is parsed,
// so no later walk over the value (a dump, a copy) can run out of stack.
constexpr int kMaxJsonDepth = 64;

// The body parsed as JSON; discarded (null, false) when it does not parse or
// nests deeper than kMaxJsonDepth.
bool parseJson(const Request& r, nlohmann::json& out);
bool parseJsonText(std::string_view text, nlohmann::json& out);
// A value for the log: at most `maxChars` of its text, bytes that are no
// UTF-8 replaced (a plain dump would throw on them).
std::string briefJson(const nlohmann::json& value, std::size_t maxChars = 120);
// False when arrays and objects in `text` nest deeper than `maxDepth`.
bool withinJsonDepth(std::string_view text, int maxDepth = kMaxJsonDepth);

// Advances every request; finished ones become isDone().
void poll();
int inFlight();
// Blocks up to maxSeconds until some request makes progress, then polls.
// Returns at once when nothing is in flight.
void waitForProgress(double maxSeconds);
// While offline every running and every new request fails as a network error.
void setOffline(bool offline);
bool isOffline();
// While the server is down every new request is sent to a loopback port that
// nothing listens on (refused, as by a stopped server) and every running one
// fails as its connection drops; the network itself stays up.
void setServerDown(bool down);
bool isServerDown();
void cancelAll();

void setLimits(const Limits& limits);
const Limits& limits();

}  // namespace ostrel::net
