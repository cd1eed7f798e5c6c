/*
 * Serves the content files by area and relative path. fetch prefers a real file from the content
 * folder, then a copy drawn earlier in the cache folder, and otherwise draws the file and caches
 * it. isGenerated decides from the Catalog and the name alone which files can be drawn, and
 * generate relies on that answer: it unpacks parsed names without checking them again. The two
 * must therefore be changed together, as must the holds and draw functions of each entry in
 * kDrawnFolders.
 */
#include "server/lib/content.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "server/lib/feeds.h"
#include "server/lib/hash.h"
#include "server/lib/paths.h"
#include "server/lib/placeholders.h"
#include "server/lib/portrait_photos.h"

namespace ostrel::server {
namespace fs = std::filesystem;

namespace {

// The name serves three purposes: subfolder of the content folder, subfolder of the cache, and
// start of the key handed to the drawing functions.
const char* areaFolder(Area a) {
    switch (a) {
        case Area::Storage: return "storage";
        case Area::Webtoon: return "Webtoon";
        case Area::Web: return "web";
        case Area::News: return "news";
        case Area::Promo: return "promo";
    }
    return "none";
}

// "bgr17.jpg" with prefix "bgr" and suffix ".jpg" -> 17; canonical decimal only.
std::optional<int> numberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
    // With <= at least one character must remain between prefix and suffix, so "bgr.jpg" is
    // refused and the substr lengths below cannot wrap around.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Six digits fit an int without overflow. "0" is accepted but "07" is not, so that a photo
    // does not answer to padded spellings as well.
    if (digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// Passes an empty value through, so it can wrap numberIn directly. Callers test whether a value is
// present, not the number itself: photo 0 counts as found.
std::optional<int> inRange(std::optional<int> v, int lo, int hi) {
    if (v && *v >= lo && *v <= hi) return v;
    return std::nullopt;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares text only, so links must be resolved beforehand. With root "/srv/content",
// "/srv/content/a" is inside, but "/srv/content2/a" is not, because the character after the root
// is not a slash. The root itself does not count as inside.
bool within(const fs::path& root, const fs::path& p) {
    auto r = root.lexically_normal().string(), q = p.lexically_normal().string();
    return q.size() > r.size() && q.compare(0, r.size(), r) == 0 && (r.back() == '/' || q[r.size()] == '/');
}

// A gallery thumbnail shows its photo: "gallery/thumbs/0012.jpg" is drawn
// as "web/gallery/photo0012.jpg".
std::string galleryPhotoOf(const std::string& thumbPath) {
    auto parts = split(thumbPath, "/");
    return "web/gallery/photo" + parts.back();
}

struct StorageName {
    std::string folder, file;
};

// Exactly three segments: "OstrelGame/NameTag/nt4.jpg" gives the folder "NameTag" and the file
// "nt4.jpg".
std::optional<StorageName> storageName(const std::string& path) {
    auto parts = split(path, "/");
    if (parts.size() != 3 || parts[0] != "OstrelGame") return std::nullopt;
    return StorageName{parts[1], parts[2]};
}

// "<folder>/chapNNN/image-KKK.jpg" -> (folder, chapter, image)
struct ToonName {
    std::string folder;
    int chapter = 0, image = 0;
};

std::optional<ToonName> toonName(const std::string& path) {
    auto parts = split(path, "/");
    // "chap012" has 7 characters and "image-003.jpg" has 13. Checking the lengths first keeps the
    // substr calls below within the strings.
    if (parts.size() != 3 || parts[1].size() != 7 || parts[2].size() != 13) return std::nullopt;
    // Here leading zeros are required, unlike in numberIn: "012" is 12 and "12" is refused.
    auto three = [](std::string_view d) -> std::optional<int> {
        if (d.size() != 3) return std::nullopt;
        int v = 0;
        for (char c : d) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    if (parts[1].rfind("chap", 0) != 0 || parts[2].rfind("image-", 0) != 0 || parts[2].substr(9) != ".jpg")
        return std::nullopt;
    auto c = three(std::string_view(parts[1]).substr(4)), k = three(std::string_view(parts[2]).substr(6, 3));
    if (!c || !k) return std::nullopt;
    return ToonName{parts[0], *c, *k};
}

// The numbered-photo set of content/bucket/ that holds this file, if any.
const PhotoSet* photoSetOf(const Catalog& c, const StorageName& n) {
    // The first match wins, so the order of photoSets decides between overlapping sets. The
    // pointer leads into the catalog and lasts only as long as its photoSets stay unchanged.
    for (const PhotoSet& set : c.photoSets)
        if (set.folder == n.folder && inRange(numberIn(n.file, set.prefix, set.suffix), set.first, set.last))
            return &set;
    return nullptr;
}

// Folders whose files are drawn from the games' own tables rather than
// numbered photos: which names they hold, and how a file is drawn.
struct DrawnFolder {
    const char* folder;
    bool (*holds)(const Catalog&, const std::string& file);
    // Call it only for a file that holds has accepted; several of these functions dereference the
    // parsed number unchecked.
    std::string (*draw)(const Catalog&, const std::string& key, const std::string& file);
};

// Each song has two files, such as "ftb12.mp3" and "ftb12time.txt", with numbers 0 to 34.
bool holdsRhythmSong(const Catalog&, const std::string& f) {
    return inRange(numberIn(f, "ftb", ".mp3"), 0, Catalog::kRhythmSongs - 1) ||
           inRange(numberIn(f, "ftb", "time.txt"), 0, Catalog::kRhythmSongs - 1);
}
std::string drawRhythmSong(const Catalog&, const std::string&, const std::string& f) {
    if (auto id = numberIn(f, "ftb", ".mp3")) return rhythmSongMp3(*id);
    return rhythmTiming(*numberIn(f, "ftb", "time.txt"));
}

bool holdsDifferencePhoto(const Catalog& c, const std::string& f) {
    for (const char* side : {"a.jpg", "b.jpg"}) {
        // For "DFC3b.jpg" the side "a.jpg" does not match and the loop goes on; "b.jpg" then
        // yields 3, which is looked up as "DFC3".
        auto lvl = numberIn(f, "DFC", side);
        if (!lvl) continue;
        // With the level table present its rows decide; without it, the 47 levels.
        if (!c.differences.empty()) return c.differences.count("DFC" + std::to_string(*lvl)) > 0;
        return *lvl >= 0 && *lvl < 47;
    }
    return false;
}
std::string drawDifferencePhoto(const Catalog& c, const std::string&, const std::string& f) {
    bool second = f.find("b.jpg") != std::string::npos;
    // Drops the five characters of "a.jpg" or "b.jpg", leaving the key used in differences. A
    // level without a row is drawn with no spots.
    std::string level = f.substr(0, f.size() - 5);
    auto it = c.differences.find(level);
    static const std::vector<Spot> none;
    return differencePhoto(level, it == c.differences.end() ? none : it->second, second);
}

bool holdsMashupFace(const Catalog& c, const std::string& f) {
    // The length test comes first because size() - 4 would wrap around for a shorter name; it also
    // requires a character before ".jpg".
    if (f.size() < 5 || f.substr(f.size() - 4) != ".jpg") return false;
    std::string id = f.substr(0, f.size() - 4);
    // A level "a_1-b_2" stands for three files: the mix "a_1-b_2.jpg" and its halves "a_1.jpg" and
    // "b_2.jpg".
    for (const auto& level : c.faceMashupLevels) {
        if (level == id) return true;
        for (const auto& h : split(level, "-"))
            if (h == id) return true;
    }
    return false;
}
std::string drawMashupFace(const Catalog& c, const std::string& key, const std::string& f) {
    return mashupFaceJpeg(key, f.substr(0, f.size() - 4), c.memberNames);
}

// Eyes, Noses, Lips photos and Name Tag group photos: the members'
// portraits placed by the level tables' windows and covers.
bool holdsPuzzlePhoto(const Catalog&, const std::string& f) { return bool(inRange(numberIn(f, "pz", ".jpg"), 2, 143)); }
std::string drawPuzzlePhoto(const Catalog& c, const std::string& key, const std::string& f) {
    int photo = *numberIn(f, "pz", ".jpg");
    auto it = c.puzzleWindows.find(photo);
    // A photo without a window in the table passes a null pointer. The member number is the
    // remainder by 7, so photo 10 gives 3.
    return puzzlePhotoJpeg(key, it == c.puzzleWindows.end() ? nullptr : &it->second, photo % Catalog::kMemberCount);
}

bool holdsGroupPhoto(const Catalog&, const std::string& f) { return bool(inRange(numberIn(f, "nt", ".jpg"), 0, 20)); }
std::string drawGroupPhoto(const Catalog& c, const std::string& key, const std::string& f) {
    auto it = c.nameTagStages.find(*numberIn(f, "nt", ".jpg"));
    static const std::vector<NameTagCover> none;
    return nameTagPhotoJpeg(key, it == c.nameTagStages.end() ? none : it->second);
}

// A folder listed here can also have numbered sets in the catalog; those are tried first, both in
// isGenerated and in generate.
const DrawnFolder kDrawnFolders[] = {
    {"Puzzles", holdsPuzzlePhoto, drawPuzzlePhoto},
    {"NameTag", holdsGroupPhoto, drawGroupPhoto},
    {"FeelTheBeat", holdsRhythmSong, drawRhythmSong},
    {"Differences", holdsDifferencePhoto, drawDifferencePhoto},
    {"FaceMashup", holdsMashupFace, drawMashupFace},
};

const DrawnFolder* drawnFolder(const std::string& folder) {
    for (const DrawnFolder& d : kDrawnFolders)
        if (folder == d.folder) return &d;
    return nullptr;
}

}  // namespace

ContentStore::ContentStore(std::optional<fs::path> contentDir, fs::path cacheDir, const Catalog& catalog)
    : contentDir_(std::move(contentDir)), cacheDir_(std::move(cacheDir)), catalog_(catalog) {
    if (contentDir_) {
        std::error_code ec;
        // realFile compares resolved paths with this folder. If the folder is itself reached
        // through a link, an unresolved root would make its files look as if they were outside.
        auto canon = fs::weakly_canonical(*contentDir_, ec);
        if (!ec) contentDir_ = canon;
    }
}

std::optional<fs::path> ContentStore::realFile(Area area, const std::string& path) const {
    // The path is checked before it is joined to the root, and without a content folder there are
    // no real files.
    if (!contentDir_ || !isSafeRelativePath(path)) return std::nullopt;
    const fs::path root = *contentDir_ / areaFolder(area);
    const fs::path p = root / path;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    // A symbolic link may not lead out of the content folder.
    auto canon = fs::canonical(p, ec);
    // Tested against the whole content folder rather than the area, so a link from one area into
    // another is allowed.
    if (ec || !within(*contentDir_, canon)) return std::nullopt;
    return canon;
}

bool ContentStore::isGenerated(Area area, const std::string& path) const {
    if (!isSafeRelativePath(path)) return false;
    const Catalog& c = catalog_;
    switch (area) {
        case Area::Storage: {
            auto n = storageName(path);
            if (!n) return false;
            if (photoSetOf(c, *n)) return true;
            const DrawnFolder* d = drawnFolder(n->folder);
            return d && d->holds(c, n->file);
        }
        case Area::Webtoon: {
            auto t = toonName(path);
            if (!t) return false;
            // The first webtoon with this folder decides. Chapters and images count from 1: if
            // imagesInChapter gives 12, image-012 exists and image-013 does not, which marks the
            // end of the chapter.
            for (const auto& w : c.webtoons) {
                if (w.folder != t->folder) continue;
                return t->chapter >= 1 && t->chapter <= w.chapters && t->image >= 1 &&
                       t->image <= Catalog::imagesInChapter(w.folder, t->chapter);
            }
            return false;
        }
        case Area::Web: return c.webPhotos.count(path) > 0;
        case Area::News: return bool(inRange(numberIn(path, "thumb", ".jpg"), 0, 99));
        // More than four characters means at least one before ".png", which generate later passes
        // on as the first letter of the code.
        case Area::Promo: return path.size() > 4 && path.substr(path.size() - 4) == ".png" &&
                                 isPromoCode(path.substr(0, path.size() - 4));
    }
    return false;
}

bool ContentStore::exists(Area area, const std::string& path) const {
    // The name test comes first, so realFile goes to the disk only for names that cannot be drawn.
    return isGenerated(area, path) || realFile(area, path).has_value();
}

// Requires isGenerated to have returned true for the same area and path. The key, such as
// "storage/OstrelGame/NameTag/nt4.jpg", goes to most drawing functions as it is, so each path has
// its own.
std::string ContentStore::generate(Area area, const std::string& path) const {
    const Catalog& c = catalog_;
    const std::string key = std::string(areaFolder(area)) + "/" + path;
    switch (area) {
        case Area::Storage: {
            auto n = storageName(path);
            if (const PhotoSet* set = photoSetOf(c, *n))
                return set->members ? groupPhotoJpeg(key, set->width, set->height)
                                    : placeholderJpeg(key, set->width, set->height);
            if (const DrawnFolder* d = drawnFolder(n->folder)) return d->draw(c, key, n->file);
            break;
        }
        case Area::Webtoon: {
            // Comic strips of varying height, the same width.
            int h = 700 + int(fnv1a(key) % 700);
            return comicPageJpeg(key, 720, h, c.memberNames);
        }
        case Area::Web: {
            auto parts = split(path, "/");
            if (parts[0] == "members" && parts.size() == 3) {
                // A one-character folder gives the member number, so "members/3/x.jpg" is member
                // 3; a longer one falls back to 0.
                int m = parts[1].size() == 1 ? parts[1][0] - '0' : 0;
                return memberPortraitJpeg(key, m, 600, 900);
            }
            if (parts[0] == "mv") return placeholderJpeg(key, 640, 360);
            // Has to stand before the general gallery case, which would otherwise draw thumbnails
            // at full size from their own key.
            if (parts[0] == "gallery" && parts.size() >= 2 && parts[1] == "thumbs")
                return groupPhotoJpeg(galleryPhotoOf(path), 240, 180);
            if (parts[0] == "gallery") return groupPhotoJpeg(key, 800, 600);
            if (parts[0] == "memories") {
                auto it = c.memoriesStages.find(path);
                // Only photos paired with a stage in memories.txt show members; the others get a
                // plain placeholder.
                if (it != c.memoriesStages.end()) return memoriesPhotoJpeg(key, it->second, 800, 600);
                return placeholderJpeg(key, 800, 600);
            }
            if (parts[0] == "scenes") return groupPhotoJpeg(key, 800, 450);
            return placeholderJpeg(key, 640, 480);
        }
        case Area::News: return placeholderJpeg(key, 400, 300);
        case Area::Promo: return placeholderPng(key, 600, 200, path.substr(0, 1));
    }
    return {};
}

std::optional<Blob> ContentStore::fetch(Area area, const std::string& path) {
    // Comes first, so a file placed in the content folder replaces a drawn one even if that is
    // already cached.
    if (auto real = realFile(area, path)) return Blob{contentTypeFor(path), readFile(*real)};
    if (!isGenerated(area, path)) return std::nullopt;

    // Generated once, then read back from the cache folder.
    const fs::path cached = cacheDir_ / areaFolder(area) / path;
    std::error_code ec;
    // The cached copy is found by path alone. After a change to the drawing code or the level
    // tables, old files keep being served until they are deleted from the cache.
    if (fs::is_regular_file(cached, ec)) return Blob{contentTypeFor(path), readFile(cached)};
    // Drawn outside the lock so that slow drawings do not hold each other up. Two threads may draw
    // the same file at once; the later rename then replaces the earlier file.
    std::string bytes = generate(area, path);
    {
        std::lock_guard lock(cacheMutex_);
        fs::create_directories(cached.parent_path(), ec);
        std::ostringstream tmpName;
        // The cache check above takes no lock, so the bytes go to a temporary name first and the
        // rename puts the finished file in place. The thread id keeps two writers' names apart.
        tmpName << cached.string() << ".tmp" << std::this_thread::get_id();
        {
            // The inner scope closes the stream, and so flushes it, before the rename.
            std::ofstream out(tmpName.str(), std::ios::binary);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        fs::rename(tmpName.str(), cached, ec);
        // A failed rename costs only the caching: the temporary file is removed and the caller
        // still gets the bytes from memory.
        if (ec) fs::remove(tmpName.str(), ec);
    }
    return Blob{contentTypeFor(path), std::move(bytes)};
}

}  // namespace ostrel::server
