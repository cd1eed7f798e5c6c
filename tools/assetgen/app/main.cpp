// ostrel-assetgen: writes the placeholder art and sound into the build tree.
// A file of the same relative path under --override (the artist's folder)
// is copied instead of generated.
#include "assetgen/audio.h"
#include "assetgen/image.h"
#include "assetgen/content_names.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// One output file. make runs later on some worker thread, so its captures are copies that outlive
// plan(); an empty result means failure.
struct Job {
    std::string path;  // relative to the output folder
    std::function<std::vector<uint8_t>()> make;
};

constexpr int kGameCount = 39;
constexpr int kMemberCount = 7;
constexpr int kIconSize = 256;
constexpr int kPortraitSize = 512;
constexpr int kSpriteSize = 256;
constexpr int kWebtoonCount = 3;

// Lists every file to write without drawing anything yet. The content folder only affects the
// names drawn into pictures: the set of paths is the same with or without it.
std::vector<Job> plan(const fs::path& contentDir) {
    std::vector<Job> jobs;
    // Songs first: they take longest, so the workers start on them.
    for (int n = 0; n < kSongClipCount; ++n)
        jobs.push_back({"Songs/s" + std::to_string(n) + ".ogg", [n] { return encodeOgg(synthSong(songClipPlan(n))); }});
    for (const auto& kind : sfxKinds())
        jobs.push_back({"Sounds/" + kind + ".wav", [kind] { return encodeWav(sfx(kind)); }});

    auto titles = readNameTable(contentDir, {"catalogue", "catalog", "games"}, {"title", "name"});
    // The built-in titles replace the table only when it is wholly empty. A single missing title
    // falls back to its number instead, so game 5 would be labelled "5".
    if (titles.empty()) titles = builtInGameTitles();
    for (int id = 0; id < kGameCount; ++id) {
        std::string title = id < int(titles.size()) && !titles[id].empty() ? titles[id] : std::to_string(id);
        jobs.push_back({"Icons/game" + std::to_string(id) + ".png",
                        [id, title] { return encodePng(iconArt(id, title, kIconSize)); }});
    }

    auto members = readNameTable(contentDir, {"roster", "members"}, {"name", "displayName", "display"});
    for (int i = 0; i < kMemberCount; ++i) {
        // Members without a name get a letter by index: with five names in the roster, members 5
        // and 6 become "F" and "G".
        std::string name = i < int(members.size()) && !members[i].empty() ? members[i] : std::string(1, char('A' + i));
        jobs.push_back({"Members/m" + std::to_string(i) + ".png",
                        [i, name] { return encodePng(memberPortrait(i, name, kPortraitSize)); }});
        // The same portrait without the name, for games that ask who it is.
        jobs.push_back({"Members/face" + std::to_string(i) + ".png",
                        [i] { return encodePng(memberPortrait(i, "", kPortraitSize)); }});
    }

    for (int z = 0; z < 12; ++z)
        jobs.push_back({"Zodiac/z" + std::to_string(z) + ".png", [z] { return encodePng(zodiacBadge(z, kSpriteSize)); }});
    // Uses the same fallback as the portraits, so comicPage gets seven non-empty names in member
    // order.
    std::vector<std::string> roster;
    for (int i = 0; i < kMemberCount; ++i)
        roster.push_back(i < int(members.size()) && !members[i].empty() ? members[i] : std::string(1, char('A' + i)));
    for (int w = 0; w < kWebtoonCount; ++w)
        jobs.push_back({"Webtoons/logo" + std::to_string(w) + ".png", [w, roster] {
                            return encodePng(comicPage("webtoon logo " + std::to_string(w), kSpriteSize, kSpriteSize, roster));
                        }});

    for (const auto& kind : spriteKinds())
        jobs.push_back({"Sprites/" + kind + ".png",
                        [kind] { return encodePng(sprite(kind, kSpriteSize, defaultSpriteColour(kind))); }});
    return jobs;
}

// Writes to a ".part" file beside the target and then renames it, so an interrupted run leaves no
// half-written file under the final name. A failure to create the folder shows up when the file is
// opened.
bool writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) return false;
    }
    fs::rename(tmp, p, ec);  // whole files only
    return !ec;
}

// Returns 2, which keeps a bad command line apart from the 1 that main returns when a file could
// not be written.
int usage() {
    std::fprintf(stderr,
                 "usage: ostrel-assetgen --out DIR [--override DIR] [--content DIR] [--jobs N]\n"
                 "  writes Songs/, Sounds/, Icons/, Members/, Zodiac/, Webtoons/ and Sprites/ under DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out, override_, content;
    // hardware_concurrency may return 0 when the count is unknown; at least one worker is needed.
    unsigned jobsWanted = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        // Matches only when a value follows, so a trailing "--out" ends in usage(). The branches
        // then step i past that value.
        auto arg = [&](const char* name) { return std::strcmp(argv[i], name) == 0 && i + 1 < argc; };
        if (arg("--out")) out = argv[++i];
        else if (arg("--override")) override_ = argv[++i];
        else if (arg("--content")) content = argv[++i];
        else if (arg("--jobs")) jobsWanted = unsigned(std::max(1, std::atoi(argv[++i])));
        else return usage();
    }
    if (out.empty()) return usage();

    std::vector<Job> jobs = plan(content);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logMutex;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker; a worker stops at the first
        // index past the end. jobs itself is only read from here on.
        for (size_t k; (k = next++) < jobs.size();) {
            const Job& job = jobs[k];
            fs::path target = out / job.path;
            std::error_code ec;
            // Without --override this stays empty and the file is generated.
            fs::path drop = override_.empty() ? fs::path() : override_ / job.path;
            bool ok;
            // With the error code overload, a path that does not exist simply counts as no
            // override, without an exception.
            if (!drop.empty() && fs::is_regular_file(drop, ec)) {
                fs::create_directories(target.parent_path(), ec);
                ok = fs::copy_file(drop, target, fs::copy_options::overwrite_existing, ec);
            } else {
                auto bytes = job.make();
                ok = !bytes.empty() && writeFile(target, bytes);
            }
            if (!ok) {
                // Keeps the messages of several workers in order. A failure is recorded but the
                // remaining jobs still run.
                std::lock_guard lock(logMutex);
                std::fprintf(stderr, "ostrel-assetgen: could not write %s\n", target.string().c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the main thread works too: --jobs 4 gives three extra threads. There are
    // never more workers than jobs.
    for (unsigned t = 1; t < std::min<size_t>(jobsWanted, jobs.size()); ++t) pool.emplace_back(worker);
    worker();
    // The workers use main's locals by reference, and failed is final only once they have all
    // ended.
    for (auto& t : pool) t.join();
    if (failed) return 1;
    std::printf("ostrel-assetgen: %zu files in %s\n", jobs.size(), out.string().c_str());
    return 0;
}
