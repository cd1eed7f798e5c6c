#pragma once
// A fresh directory per test under the system temp folder, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ostrel::prefs::testing {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ostrel-prefs-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace ostrel::prefs::testing
