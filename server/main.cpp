// ostrel-server --port N --data DIR [--content DIR] [--lists DIR] [--host H] [--public-url URL]
// ostrel-server --set-min-version V --data DIR
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "server/lib/server.h"
#include "server/lib/store.h"

namespace {

void usage() {
    std::cout << "usage: ostrel-server --port N --data DIR [--content DIR] [--lists DIR]\n"
                 "                     [--host ADDRESS] [--public-url URL]\n"
                 "       ostrel-server --set-min-version V --data DIR\n"
                 "Serves the database, storage bucket, feeds and web photos of the app.\n"
                 "--lists DIR is the app's text content; by default the content/ of the\n"
                 "resource folder that OSTREL_RESOURCES names, or the one beside the program.\n"
                 "--port 0 picks a free port; the chosen address is printed as\n"
                 "\"listening on HOST:PORT\".\n";
}

// The app's text content, which names the lists, photos and level tables:
// in the resource folder that OSTREL_RESOURCES names, else beside the
// program as the app finds it (installed ../share/ostrel, or the build
// tree's resources/). Empty when there is none.
std::filesystem::path defaultListsDir() {
    namespace fs = std::filesystem;
    if (const char* dir = std::getenv("OSTREL_RESOURCES"); dir && *dir) return fs::path(dir) / "content";
    std::error_code ec;
    fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) return {};
    for (const fs::path& dir : {exeDir / ".." / "share" / "ostrel" / "content", exeDir / "resources" / "content"})
        if (fs::is_directory(dir, ec)) return dir.lexically_normal();
    return {};
}

bool parseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
    ostrel::server::ServerOptions o;
    std::optional<long long> setMinVersion;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        long long n = 0;
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--port") {
            if (!parseInt(value(), n) || n < 0 || n > 65535) return std::cerr << "bad --port\n", 2;
            o.port = int(n);
        } else if (a == "--data") {
            o.dataDir = value();
        } else if (a == "--content") {
            o.contentDir = value();
        } else if (a == "--lists") {
            o.listsDir = value();
        } else if (a == "--host") {
            o.host = value();
        } else if (a == "--public-url") {
            o.publicUrl = value();
        } else if (a == "--set-min-version") {
            if (!parseInt(value(), n) || n < 0) return std::cerr << "bad --set-min-version\n", 2;
            setMinVersion = n;
        } else {
            std::cerr << "unknown option " << a << "\n";
            usage();
            return 2;
        }
    }
    if (o.dataDir.empty()) return std::cerr << "--data DIR is required\n", 2;
    if (o.listsDir.empty()) o.listsDir = defaultListsDir();
    if (o.listsDir.empty())
        std::cerr << "no content folder beside the program: the lists are empty (name one with --lists DIR "
                     "or OSTREL_RESOURCES)\n";

    try {
        // The local admin command: change the node and leave.
        if (setMinVersion) {
            ostrel::server::Store store(o.dataDir);
            store.setMinimumVersion(*setMinVersion);
            std::cout << "MinimumVersion = " << store.minimumVersion() << "\n";
            return 0;
        }

        // Signals are taken by one thread that stops the server cleanly.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        signal(SIGPIPE, SIG_IGN);

        ostrel::server::Server server(o);
        int port = server.bind();
        if (port < 0) return std::cerr << "cannot listen on " << o.host << ":" << o.port << "\n", 1;
        std::cout << "listening on " << o.host << ":" << port << std::endl;

        std::thread watcher([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.stop();
        });
        server.run();
        // run() also returns on its own error: wake the watcher so it can end.
        pthread_kill(watcher.native_handle(), SIGTERM);
        watcher.join();
    } catch (const std::exception& e) {
        std::cerr << "ostrel-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
