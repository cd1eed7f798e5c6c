#pragma once
// ostrel-server: the local stand-in for the hosted services, on
// cpp-httplib. One instance serves the database, the storage bucket, the
// feeds, the promotion list, the webtoon images and the web photos.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ostrel::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8790;                                 // 0: pick a free one
    std::filesystem::path dataDir;                   // database and generated files
    std::optional<std::filesystem::path> contentDir; // real files, served as they are
    std::filesystem::path listsDir;                  // the app's content folder (lists, level tables)
    std::string publicUrl;                           // empty: http://host:port
    int threads = 64;                                // one per open connection at most
    std::size_t maxBodyBytes = 64 * 1024;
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel::server
