#pragma once
// An answer of ostrel-server and its bytes on the wire.
#include <string>
#include <utility>
#include <vector>

#include "server/lib/http/request.h"

namespace ostrel::server::http {

struct Response {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool rangesAllowed = false;  // a file body: a single byte range may be asked for
    bool close = false;          // end the connection after this answer

    void set(int s, std::string type, std::string b) {
        status = s;
        contentType = std::move(type);
        body = std::move(b);
    }
};

// The status line, headers and (unless `headOnly`) the body, with the Range
// of `request` applied when the answer allows it.
std::string serialize(const Request& request, Response& response, bool keepAlive);

// A short refusal written before a request was read whole (bad head, limits).
std::string refusal(int status, const std::string& why);

const char* reasonPhrase(int status);

}  // namespace ostrel::server::http
