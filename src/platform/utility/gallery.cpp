/*
 * Stores JPEG and PNG pictures in the gallery or share folder without overwriting a file. Saving
 * and sharing both end in storeBytes(), which takes the extension from the bytes, cleans the name,
 * picks a free path and creates the file exclusively. Sharing then puts the path on the clipboard
 * and shows a toast. An empty optional means nothing was stored.
 */
#include "platform/utility/gallery.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/image/codec.h"
#include "platform/l10n/l10n.h"
#include "platform/utility/notices.h"

namespace ostrel::utility {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> g_pictures, g_share;

// An unset or empty HOME gives ".", so the default folders then lie under the working directory.
std::string home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : ".";
}

// The pictures folder of the XDG user directories, else ~/Pictures.
fs::path xdgPictures() {
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    fs::path dirs = (cfg && *cfg ? fs::path(cfg) : fs::path(home()) / ".config") / "user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    while (std::getline(in, line)) {
        // The key must open the line, so entries commented out with # are passed over.
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (!v.empty() && v.back() == '"') v.pop_back();
        // The file is read as plain text, so a leading $HOME (5 characters) is replaced by hand:
        // "$HOME/Pics" becomes home() + "/Pics".
        if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
        if (!v.empty()) return v;
    }
    return fs::path(home()) / "Pictures";
}

// The first free name: name.ext, name-1.ext, name-2.ext, ...
fs::path freePath(const fs::path& dir, const std::string& stem, const std::string& ext) {
    fs::path p = dir / (stem + ext);
    for (int i = 1; fs::exists(p); ++i) p = dir / (stem + "-" + std::to_string(i) + ext);
    return p;
}

// Goes by the leading bytes, not the name: JPEG data called "a.png" is stored as "a.jpg". The size
// tests come first and keep the indexing in range; an empty result means neither format.
std::string extensionOf(const std::vector<uint8_t>& b) {
    if (b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ".jpg";
    if (b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return ".png";
    return "";
}

std::string stemOf(const std::string& name) {
    std::string s = safeFileName(name);
    auto dot = s.rfind('.');
    if (dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// Writes without replacing anything: the file is created exclusively.
bool writeNew(const fs::path& p, const std::vector<uint8_t>& bytes) {
    // The x mode makes fopen fail if the path exists, so a file created since the freePath() check
    // is not overwritten.
    FILE* f = std::fopen(p.string().c_str(), "wbx");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data, so a full disk may show up only here. fclose stands first in
    // the condition so that it runs even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) fs::remove(p);
    return ok;
}

std::optional<fs::path> storeBytes(const fs::path& dir, const std::vector<uint8_t>& bytes, const std::string& name) {
    std::string ext = extensionOf(bytes);
    if (ext.empty()) {
        log::warn("not a JPEG or PNG picture: " + name);
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Another process can take the name between freePath() and writeNew(), so each attempt looks
    // for a free name again. The limit ends the loop when the folder cannot be written at all.
    for (int attempt = 0; attempt < 5; ++attempt) {
        fs::path p = freePath(dir, stemOf(name), ext);
        if (writeNew(p, bytes)) return p;
    }
    log::warn("could not save " + name + " in " + dir.string());
    return std::nullopt;
}
}  // namespace

// Other bytes are dropped, which in the default C locale includes those of non-ASCII letters; a
// name made only of them becomes "picture". "../a b.png" first turns into ".._a b.png", then loses
// its leading dots: "_a b.png".
std::string safeFileName(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // Spaces stay ("Ostrel Reward20201015.jpg"); separators become '_'.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ' ')
            out += static_cast<char>(c);
        else if (c == '/' || c == '\\')
            out += '_';
    }
    // No hidden files, no "..", no name that starts or ends in a space.
    while (!out.empty() && (out[0] == '.' || out[0] == ' ')) out.erase(0, 1);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.size() > 80) out.resize(80);
    if (out.empty()) out = "picture";
    return out;
}

void setPicturesFolder(const fs::path& dir) { g_pictures = dir; }
// A folder set by the caller is used as it is; the "Ostrel" subfolder is added only to the
// default.
fs::path picturesFolder() { return g_pictures ? *g_pictures : xdgPictures() / "Ostrel"; }
void setShareFolder(const fs::path& dir) { g_share = dir; }
fs::path shareFolder() {
    if (g_share) return *g_share;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    return (cache && *cache ? fs::path(cache) : fs::path(home()) / ".cache") / "ostrel" / "share";
}

std::optional<fs::path> saveToGallery(const Pixels& image, const std::string& name) {
    if (!image.valid()) return std::nullopt;
    // Encoded in memory: a shared temporary file would race with another
    // running copy of the app.
    std::vector<uint8_t> bytes = image::encodeJpeg(image, 90);
    if (bytes.empty()) return std::nullopt;
    return storeBytes(picturesFolder(), bytes, name);
}

std::optional<fs::path> saveBytesToGallery(const std::vector<uint8_t>& bytes, const std::string& name) {
    auto p = storeBytes(picturesFolder(), bytes, name);
    if (p) log::info("saved picture " + p->string());
    return p;
}

std::optional<fs::path> shareImage(const std::vector<uint8_t>& bytes, const std::string& name, const std::string& text) {
    auto p = storeBytes(shareFolder(), bytes, name);
    // Leaves before the clipboard and toast, so the player is not told of a picture that was not
    // stored.
    if (!p) return std::nullopt;
    // The player hears that the picture is ready; where it lies goes to the
    // clipboard and the log.
    setClipboard(p->string());
    log::info("shared picture " + p->string() + (text.empty() ? "" : " with: " + text));
    toast(l10n::translate("Share_Ready"));
    return p;
}

}  // namespace ostrel::utility
