#pragma once
// The items of an RSS 2.0 document (rss / channel / item), as the news and
// horoscope readers use them.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::net {

struct RssItem {
    std::string title;
    std::string link;
    std::string description;
};

// nullopt when the text is not XML or has no rss/channel element.
std::optional<std::vector<RssItem>> parseRss(const std::string& xml);

}  // namespace ostrel::net
