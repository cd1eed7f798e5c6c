/*
 * Splits packaged text into lines and music-video lines into fields. An entry's id is its line
 * number, so both parsers keep incomplete or empty lines in place instead of dropping them, which
 * would shift every later id. The readers treat a missing resource as empty text.
 */
#include "online/voting/entry_lists.h"

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel::voting {

std::vector<std::string> listLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Lists saved with Windows line ends would otherwise keep a carriage return in the last
        // field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // After a final line end this equals the text's size, so the loop stops without adding an
        // empty entry.
        start = end + 1;
    }
    return lines;
}

std::vector<MVEntry> parseMVList(const std::string& text) {
    static const std::string sep = "_MV_";
    std::vector<MVEntry> out;
    for (const std::string& line : listLines(text)) {
        std::vector<std::string> f;
        std::size_t start = 0;
        while (true) {
            std::size_t at = line.find(sep, start);
            // "a_MV_b_MV_c" gives "a", "b" and "c"; the last piece runs to the line's end.
            f.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + sep.size();
        }
        if (f.size() < 3) log::warn("music-video list: line " + std::to_string(out.size()) + " has no three fields");
        // Fills missing fields with empty strings and drops any beyond the third.
        f.resize(3);
        out.push_back({f[0], f[1], f[2]});
    }
    return out;
}

std::string photoListPath(int member) { return "online/member_photos_" + std::to_string(member); }

std::vector<MVEntry> readMVList() {
    auto text = Resources::text(txt_List_MV);
    if (!text) log::warn("no music-video list at " + txt_List_MV);
    return parseMVList(text.value_or(""));
}

std::vector<std::string> readPhotoList(int member) {
    auto text = Resources::text(photoListPath(member));
    if (!text) log::warn("no photo list at " + photoListPath(member));
    return listLines(text.value_or(""));
}

}  // namespace ostrel::voting
