/*
 * Turns the packaged list into titles and server folders, and builds the image addresses and
 * dropdown entries. A missing list is parsed as empty text, so all three webtoons still get a
 * title, though their folders stay empty.
 */
#include "online/vibe/webtoon_list.h"

#include "online/voting/entry_lists.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel::vibe {

WebtoonTitles parseWebtoonList(const std::string& text) {
    WebtoonTitles out;
    std::vector<std::string> lines = voting::listLines(text);
    for (int w = 0; w < kToonCount; ++w) {
        auto k = std::size_t(w);
        std::string line = k < lines.size() ? lines[k] : std::string();
        std::size_t tab = line.find('\t');
        // Without a tab the whole line is the title.
        std::string title = line.substr(0, tab);
        std::string folder;
        if (tab != std::string::npos) {
            std::size_t tab2 = line.find('\t', tab + 1);
            // The folder ends at the second tab or at the line's end. What follows is not read, as
            // chapter counts come from numbOfChaps.
            folder = line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
        }
        // An empty folder gets no slash, so the check below still sees it as missing.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        if (title.empty() || folder.empty()) log::warn("webtoon list: line " + std::to_string(w) + " is incomplete");
        out.nameOfToon[k] = title.empty() ? "Webtoon " + std::to_string(w + 1) : title;
        out.prefixFolders[k] = folder;
    }
    return out;
}

WebtoonTitles readWebtoonList() {
    auto text = Resources::text(kWebtoonListPath);
    if (!text) log::warn("no webtoon list at " + kWebtoonListPath);
    return parseWebtoonList(text.value_or(""));
}

std::string threeDigit(int n) {
    std::string s = std::to_string(n);
    // Longer numbers keep all their digits, and negative ones are not padded.
    if (n >= 0 && s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

std::string toonImageAddress(const std::string& prefixLink, const std::string& folder, int chapter, int image) {
    return prefixLink + folder + "chap" + threeDigit(chapter) + "/image-" + threeDigit(image) + ".jpg";
}

std::vector<std::string> chapterOptions(int chapters) {
    std::vector<std::string> out{"PICK CHAPTER"};
    for (int c = 1; c <= chapters; ++c) out.push_back("Chapter " + std::to_string(c));
    return out;
}

}  // namespace ostrel::vibe
