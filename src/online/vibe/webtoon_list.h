// The three webtoons: titles and server folders from the packaged list
// ("title<TAB>folder/<TAB>chapters", one a line), chapter counts fixed, and
// the address scheme of their images.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ostrel::vibe {

inline constexpr int kToonCount = 3;
inline constexpr std::array<int, kToonCount> numbOfChaps = {42, 15, 30};
inline const std::string kWebtoonListPath = "online/webtoons";

struct WebtoonTitles {
    std::array<std::string, kToonCount> nameOfToon;
    std::array<std::string, kToonCount> prefixFolders;  // each ends in "/"
};
// Missing lines give "Webtoon N" and an empty folder (logged).
WebtoonTitles parseWebtoonList(const std::string& text);
WebtoonTitles readWebtoonList();

// 7 -> "007", 42 -> "042", 120 -> "120".
std::string threeDigit(int n);
// prefixLink + folder + "chap" + ccc + "/image-" + kkk + ".jpg"
std::string toonImageAddress(const std::string& prefixLink, const std::string& folder, int chapter, int image);
// "PICK CHAPTER", then "Chapter 1" to "Chapter " + chapters.
std::vector<std::string> chapterOptions(int chapters);

}  // namespace ostrel::vibe
