// The gallery's packaged photo list, one photo a line (id = line number from
// 0, the last line the newest): the photo address, "_SPLIT_", then a forum
// image snippet whose thumbnail address stands between "[img]" and
// "[/img][/url]". And the arithmetic of its pages.
#pragma once
#include <string>
#include <vector>

namespace ostrel::gallery {

struct GalleryList {
    std::vector<std::string> photos;      // _PLinks
    std::vector<std::string> thumbnails;  // _PThumbs
};

inline const std::string kGalleryListPath = "online/gallery";

// A line without the separator or "[img]" keeps its place with what it has
// (an empty address), so later ids stay where they are.
GalleryList parseGalleryList(const std::string& text);
GalleryList readGalleryList();  // empty (and logged) when the list is missing

// Pages of `perPage` for `count` photos, any remainder adding one page.
int pagesFor(int count, int perPage);
// The photo id in `slot` of `page` (from 0): newest first; below 0 = no photo.
int photoIdAt(int count, int perPage, int page, int slot);

}  // namespace ostrel::gallery
