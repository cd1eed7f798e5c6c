/*
 * Finds the resource folder and lists the folders inside it that the app reads. resourceDirQuery
 * collects the places to look, and findResourceDir tries the option, then the environment, then
 * the places beside the program.
 */
#include "app/resource_dir.h"

#include <cstdlib>

#include "app/platform_glue.h"

namespace ostrel::app {
namespace fs = std::filesystem;
namespace {

bool isResourceDir(const fs::path& dir) {
    // With an error code, a path that cannot be read gives false instead of throwing.
    std::error_code ec;
    return fs::is_directory(dir / "content", ec);
}

}  // namespace

std::optional<fs::path> findResourceDir(const ResourceDirQuery& q, std::string& error) {
    for (auto [value, source] : {std::pair{&q.option, "--resources"}, std::pair{&q.environment, "OSTREL_RESOURCES"}}) {
        if (value->empty()) continue;
        if (isResourceDir(*value)) return fs::path(*value);
        // A folder that was named but does not fit is an error; the search does not go on to the
        // next source.
        error = std::string(source) + " names '" + *value + "', which is no resource folder (it has no content/)";
        return std::nullopt;
    }
    if (q.programDir) {
        // For a program in /usr/bin the first try is /usr/bin/../share/ostrel, returned as
        // /usr/share/ostrel.
        for (const fs::path& dir : {*q.programDir / ".." / "share" / "ostrel", *q.programDir / "resources"})
            if (isResourceDir(dir)) return dir.lexically_normal();
    }
    error = "no resource folder beside the program" +
            (q.programDir ? " (" + q.programDir->string() + ")" : std::string()) +
            "; name one with --resources DIR or OSTREL_RESOURCES";
    return std::nullopt;
}

ResourceDirQuery resourceDirQuery(const std::string& option) {
    const char* env = std::getenv("OSTREL_RESOURCES");
    return {option, env ? env : "", glue::programDir()};
}

std::vector<fs::path> resourceRoots(const fs::path& dir) {
    return {dir / "assets", dir / "generated", dir / "content"};
}

std::vector<fs::path> translationDirs(const fs::path& dir) { return {dir / "content" / "l10n", dir / "game_texts"}; }

}  // namespace ostrel::app
