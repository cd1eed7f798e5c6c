#pragma once
// ostrel-server: the local stand-in for the hosted services, on its own
// HTTP/1.1 front (server/lib/http), which bounds every request's size and
// time. One instance serves the database, the storage bucket, the feeds, the
// promotion list, the webtoon images and the web photos.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/lib/http/request.h"
#include "server/lib/http/response.h"

namespace ostrel::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8790;                                 // 0: pick a free one
    std::filesystem::path dataDir;                   // database and generated files
    std::optional<std::filesystem::path> contentDir; // real files, served as they are
    std::filesystem::path listsDir;                  // the app's content folder (lists, level tables)
    std::string publicUrl;                           // empty: http://host:port
    http::Limits limits;                             // request size, time-outs, connections
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    // Binds the socket; returns the port, or -1 when it cannot.
    int bind();
    // Serves until stop(); call after bind().
    void run();
    void stop();
    const std::string& publicUrl() const;
    // Answers one request as the listener does (also for fuzzing the handling).
    void answer(const http::Request& request, http::Response& response);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel::server
