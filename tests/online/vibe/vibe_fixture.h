// The Vibe scene in-process against a small web server of the test's own:
// it answers the horoscope feed and webtoon images as each test says, and
// notes which images were asked for.
#pragma once
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "headless_app.h"

namespace ostrel::test {

class FakeWeb {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "image/png";
    };
    // Image k of chapter c of a folder; default: a 100 x 50 picture for
    // k <= 20, 404 after.
    std::function<Answer(const std::string& folder, int chapter, int image)> image;
    Answer feed{200, "", "application/rss+xml"};

    FakeWeb();
    ~FakeWeb();
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> requested();  // image paths, in arrival order

    static std::string png(int w, int h);

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requested_;
};

}  // namespace ostrel::test
