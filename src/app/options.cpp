/*
 * Turns the command line into an Options value and works out the per-user data folder.
 * parseOptions goes through the arguments once and stops at the first bad one with error set; when
 * an option is repeated, the last value wins.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

namespace ostrel::app {

const char* usageText() {
    return "usage: ostrel [options]\n"
           "  --headless        no window and no audio device; 1/120 s per frame, deterministic\n"
           "  --script FILE     run a harness script, then exit\n"
           "  --data-dir DIR    persistent data folder (preference store, cache, downloads)\n"
           "  --server URL      base address of ostrel-server (also OSTREL_SERVER)\n"
           "  --seed N          seed the shared random generator\n"
           "  --scene NAME      start in a scene instead of scene 0\n"
           "  --resources DIR   the resource folder (also OSTREL_RESOURCES; default beside the program)\n"
           "  --help            this text\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--script --headless" names a script
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later on the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.server)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return std::nullopt;
            uint64_t n = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // An empty value, "-1", "12x" and a number beyond 64 bits all end here.
            if (ec != std::errc() || p != s.data() + s.size()) {
                error = "--seed needs a whole number, got '" + s + "'";
                return std::nullopt;
            }
            // The seed is optional, so "--seed 0" differs from giving none.
            o.seed = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as not set. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/ostrel";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/ostrel";
    return "./ostrel-data";
}

}  // namespace ostrel::app
