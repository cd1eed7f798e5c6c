/*
 * Cuts the headline and the thumbnail address out of feed strings by plain text search, returning
 * copies and leaving the input untouched.
 */
#include "home/promo/news_text.h"

namespace ostrel::promo {

std::string withoutSiteSuffix(const std::string& title) {
    const std::string& s = kTitleSuffix;
    if (title.size() >= s.size() && title.compare(title.size() - s.size(), s.size(), s) == 0)
        return title.substr(0, title.size() - s.size());
    return title;
}

std::string thumbnailOf(const std::string& description) {
    const auto src = description.find("src=");
    const auto cls = description.find(" class=");
    if (src == std::string::npos || cls == std::string::npos) return {};
    const auto begin = src + 5;
    // Keeps the unsigned length below from wrapping: for src="" class= begin is 5 and cls is 6,
    // giving length 0.
    if (cls < begin + 1) return {};
    std::string address = description.substr(begin, cls - 1 - begin);
    return address.size() >= 10 ? address : std::string();
}

}  // namespace ostrel::promo
