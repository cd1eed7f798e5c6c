/*
 * Parses the packaged list into two vectors of equal length and does the page arithmetic on their
 * count. The index in both vectors is the photo id, which is why a faulty line still adds an entry
 * to each.
 */
#include "online/gallery/gallery_list.h"

#include "online/voting/entry_lists.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel::gallery {

namespace {
const std::string kSplitLinks = "_SPLIT_";  // _SPLLinks
const std::string kSplitThumbs = "[img]";   // _SPLThumbs
const std::string kThumbEnd = "[/img][/url]";
}  // namespace

GalleryList parseGalleryList(const std::string& text) {
    GalleryList out;
    for (const std::string& line : voting::listLines(text)) {
        std::size_t split = line.find(kSplitLinks);
        // With no separator split is npos, and substr then takes the whole line as the photo
        // address.
        out.photos.push_back(line.substr(0, split));
        std::string thumb;
        if (split != std::string::npos) {
            std::string snippet = line.substr(split + kSplitLinks.size());
            std::size_t img = snippet.find(kSplitThumbs);
            if (img != std::string::npos) {
                thumb = snippet.substr(img + kSplitThumbs.size());
                // Removes each closing tag wherever it stands, so text after one would remain in
                // the address.
                for (std::size_t end; (end = thumb.find(kThumbEnd)) != std::string::npos;) thumb.erase(end, kThumbEnd.size());
            }
        }
        if (thumb.empty()) log::warn("gallery list: line " + std::to_string(out.photos.size() - 1) + " has no thumbnail");
        out.thumbnails.push_back(std::move(thumb));
    }
    return out;
}

GalleryList readGalleryList() {
    auto text = Resources::text(kGalleryListPath);
    if (!text) log::warn("no gallery list at " + kGalleryListPath);
    return parseGalleryList(text.value_or(""));
}

int pagesFor(int count, int perPage) {
    if (count <= 0 || perPage <= 0) return 0;
    // Rounds up: 448 photos at 18 a page give 465 / 18, so 25 pages.
    return (count + perPage - 1) / perPage;
}

// With 448 photos at 18 a page, page 0 slot 0 is id 447; on page 24 slot 15 is id 0 and slot 16 is
// -1, no photo.
int photoIdAt(int count, int perPage, int page, int slot) { return count - 1 - perPage * page - slot; }

}  // namespace ostrel::gallery
