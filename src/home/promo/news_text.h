// Pieces of the news feed as the banner shows them.
#pragma once
#include <string>

namespace ostrel::promo {

// The site's name after a headline (" – Quillet"), removed from titles.
inline const std::string kTitleSuffix = " \u2013 Quillet";
std::string withoutSiteSuffix(const std::string& title);

// The thumbnail address in an item's description: from 5 characters after
// the first "src=" to just before the character ahead of the first
// " class=" (the quotation marks around the address). Empty when either is
// missing, when they are out of order, or when the address is shorter than
// 10 characters.
std::string thumbnailOf(const std::string& description);

}  // namespace ostrel::promo
