// The packaged lists read at run time: music videos, member photos, gallery.
#include <cstdint>
#include <string>

#include "quiet_log.h"
#include "online/gallery/gallery_list.h"
#include "online/voting/entry_lists.h"

using namespace ostrel;

// Passes the same bytes to three list readers, then walks the parsed gallery page by page; results
// go unchecked, so a run fails by crashing or throwing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)voting::listLines(text);
    (void)voting::parseMVList(text);
    auto g = gallery::parseGalleryList(text);
    int count = int(g.photos.size());
    // All 18 slots are asked for, whether or not count is a multiple of 18.
    for (int page = 0; page < gallery::pagesFor(count, 18); ++page)
        for (int slot = 0; slot < 18; ++slot) (void)gallery::photoIdAt(count, 18, page, slot);
    return 0;
}
