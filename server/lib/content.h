#pragma once
// Every file the server hands out by name: real files under --content win;
// anything else the app's content names is generated (and kept under the
// data folder, so it is drawn once). Names outside both sets do not exist.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "server/lib/catalog.h"

namespace ostrel::server {

struct Blob {
    std::string contentType;
    std::string bytes;
};

// The areas of the server's file space; each is a folder under --content.
enum class Area { Storage, Webtoon, Web, News, Promo };

class ContentStore {
public:
    ContentStore(std::optional<std::filesystem::path> contentDir, std::filesystem::path cacheDir, const Catalog& catalog);

    // `path` is a decoded relative path ("OstrelGame/DailyReward/bgr0.jpg");
    // unsafe paths are refused here as well.
    bool exists(Area area, const std::string& path) const;
    std::optional<Blob> fetch(Area area, const std::string& path);

    // True when the generated set holds this name (for tests and checks).
    bool isGenerated(Area area, const std::string& path) const;

private:
    std::optional<std::filesystem::path> realFile(Area area, const std::string& path) const;
    std::string generate(Area area, const std::string& path) const;

    std::optional<std::filesystem::path> contentDir_;
    std::filesystem::path cacheDir_;
    const Catalog& catalog_;
    std::mutex cacheMutex_;
};

}  // namespace ostrel::server
