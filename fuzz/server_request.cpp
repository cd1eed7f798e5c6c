// ostrel-server's handling of a request from the bytes on the wire: the
// head within its limits, then the whole answer (target splitting, database
// paths and writes, bucket and content file names, Range), as the listener
// does it. Writes go to a database in a temporary folder.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "server/lib/http/request.h"
#include "server/lib/http/response.h"
#include "server/lib/server.h"

using namespace ostrel::server;

namespace {

// Memory-backed when there is /dev/shm: every write is a durable commit.
std::filesystem::path scratch(const std::string& tag) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("ostrel-fuzz-" + tag + "-" + std::to_string(getpid()));
}

Server& server() {
    static Server s([] {
        ServerOptions o;
        o.dataDir = scratch("request");
        o.listsDir = OSTREL_SOURCE_DIR "/content";
        return o;
    }());
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string in(reinterpret_cast<const char*>(data), size);
    http::Limits limits;
    http::Request req;
    auto head = http::parseRequestHead(in, limits, req);
    if (head.status != http::HeadResult::Status::Complete) return 0;
    req.body = in.substr(head.headBytes, head.bodyBytes);
    // Generated files are costly to draw and say nothing about parsing.
    if (req.target.find("alt=media") != std::string::npos) return 0;
    http::Response res;
    server().answer(req, res);
    (void)http::serialize(req, res, req.keepAlive());
    return 0;
}
