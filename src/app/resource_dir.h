// The resource folder: everything the app reads but never writes, in one
// folder found at start-up, never a path built into the program.
//
//   <dir>/assets/      files shipped as they are (the bundled font, an
//                      artist's pictures and sounds); they win over
//   <dir>/generated/   the placeholder art and sound the build makes
//   <dir>/content/     text content (tables, lists, translations)
//   <dir>/game_texts/  the games' own translation tables
//
// It is, in this order: the --resources option, the OSTREL_RESOURCES
// environment variable, or found beside the program: an installed program
// in bin/ reads ../share/ostrel, a program in the build tree reads the
// resources/ folder that the build links next to it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::app {

struct ResourceDirQuery {
    std::string option;                    // --resources; empty when not given
    std::string environment;               // OSTREL_RESOURCES; empty when unset
    std::optional<std::filesystem::path> programDir;
};

// The folder to use. A folder named by the option or the variable must be a
// resource folder (one with content/); nothing else is tried then, so a typo
// is reported rather than quietly replaced. Null with `error` set when none
// is found.
std::optional<std::filesystem::path> findResourceDir(const ResourceDirQuery& q, std::string& error);

// The query for this run: the option, the environment and the program's folder.
ResourceDirQuery resourceDirQuery(const std::string& option);

// Resource roots in lookup order, and the translation folders in load order.
std::vector<std::filesystem::path> resourceRoots(const std::filesystem::path& dir);
std::vector<std::filesystem::path> translationDirs(const std::filesystem::path& dir);

}  // namespace ostrel::app
