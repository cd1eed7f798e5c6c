/*
 * Loads the text into a pugixml tree and copies three fields from each item directly under the
 * channel; an absent field becomes an empty string, and a channel without items gives an empty
 * list.
 */
#include "platform/net/rss.h"

#include <pugixml.hpp>

namespace ostrel::net {

std::optional<std::vector<RssItem>> parseRss(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node channel = doc.child("rss").child("channel");
    if (!channel) return std::nullopt;
    std::vector<RssItem> items;
    for (pugi::xml_node item : channel.children("item")) {
        items.push_back({item.child("title").text().get(), item.child("link").text().get(),
                         item.child("description").text().get()});
    }
    return items;
}

}  // namespace ostrel::net
