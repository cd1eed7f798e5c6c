// The program's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace ostrel::app {

struct Options {
    bool headless = false;
    std::string script;      // run this script, then exit
    std::string dataDir;     // persistent data folder; empty = the platform's per-user folder
    std::string server;      // base address of ostrel-server; empty = environment or default
    std::optional<uint64_t> seed;
    std::string scene;       // start here instead of scene 0
    std::string resources;   // the resource folder; empty = environment or beside the program
    bool help = false;
};

// Parses argv; on a bad option returns null and sets error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();
// The per-user data folder: $XDG_DATA_HOME/ostrel or ~/.local/share/ostrel.
std::string defaultDataDir();

}  // namespace ostrel::app
