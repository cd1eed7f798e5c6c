#pragma once
// The generated feeds and the promotion list. `publicUrl` is the address
// the server is reached at ("http://127.0.0.1:8790"), used in every link.
#include <string>

namespace ostrel::server {

// RSS 2.0: titles end in " – Quillet"; each description opens with the
// thumbnail as <img src="..." class="...">.
std::string newsFeed(const std::string& publicUrl);
std::string newsArticle(int n);  // a small HTML page
inline constexpr int kNewsItems = 8;

// RSS 2.0, one item a zodiac sign, titled "<Sign> Daily Horoscope".
std::string horoscopeFeed();

// The JSON array of promoted games: AdCode, ImageLink, Android, iOS.
std::string promotionList(const std::string& publicUrl);
std::string storePage(const std::string& code);
bool isPromoCode(const std::string& code);

}  // namespace ostrel::server
