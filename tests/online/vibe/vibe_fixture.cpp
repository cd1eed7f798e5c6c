/*
 * Runs a local web server on its own thread and points the game's services at it, so scenes make
 * real requests without leaving the machine. Each request is answered from the image function or
 * the feed as they stand at that moment, which lets a test change them midway. Construct it before
 * loading a scene, since the constructor sets the address the scene will use.
 */
#include "vibe_fixture.h"

#include <gtest/gtest.h>

#include <assetgen/image.h>


#include "platform/net/http.h"
#include "platform/services/services.h"

namespace ostrel::test {
std::string FakeWeb::png(int w, int h) {
    assetgen::Image img{w, h, std::vector<uint8_t>(std::size_t(w) * std::size_t(h) * 4, 200)};
    auto bytes = assetgen::encodePng(img);
    return std::string(bytes.begin(), bytes.end());
}

FakeWeb::FakeWeb() {
    image = [](const std::string&, int, int k) {
        static const std::string picture = png(100, 50);
        return k <= 20 ? Answer{200, picture} : Answer{404, "not found", "text/plain"};
    };
    server_.Get(R"(/Webtoon/([^/]+)/chap(\d{3})/image-(\d{3})\.jpg)",
                [this](const httplib::Request& req, httplib::Response& res) {
                    {
                        // Held only for the note: image() may block for long, and requested()
                        // needs the same lock.
                        std::lock_guard lock(mutex_);
                        requested_.push_back(req.path);
                    }
                    Answer a = image(req.matches[1], std::stoi(req.matches[2]), std::stoi(req.matches[3]));
                    res.status = a.status;
                    res.set_content(a.body, a.type);
                });
    server_.Get("/horoscope/feed", [this](const httplib::Request&, httplib::Response& res) {
        res.status = feed.status;
        res.set_content(feed.body, feed.type);
    });
    server_.set_keep_alive_max_count(1);  // no connection outlives its answer, so stop() is quick
    // The system picks the port, which base() needs before services are configured.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    services::configure(base());
}

FakeWeb::~FakeWeb() {
    // Client requests end before their server goes, and the thread is joined last because
    // destroying a joinable one terminates the program.
    net::cancelAll();
    server_.stop();
    thread_.join();
}

std::vector<std::string> FakeWeb::requested() {
    std::lock_guard lock(mutex_);
    return requested_;
}

}  // namespace ostrel::test
