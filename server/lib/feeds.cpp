/*
 * Builds the server's feeds, small HTML pages and promotion list as strings from fixed tables,
 * with no state kept between calls. The news feed links to article pages by index, and the
 * promotion list links to store pages by code, so the page functions read the same tables as the
 * lists that point to them. Text and links placed in the RSS pass through escapeXml; the JSON is
 * left to the library to quote.
 */
#include "server/lib/feeds.h"

#include <nlohmann/json.hpp>

namespace ostrel::server {
namespace {

// The feed and the article pages share this index. The table must hold kNewsItems headlines: a
// missing one would be a null pointer, which std::string cannot take.
const char* kHeadlines[kNewsItems] = {
    "Ostrel announce their autumn hall tour",
    "Behind the scenes of the new music video",
    "Seven members, seven solo stages: the line-up",
    "Fan meeting tickets sell out in ten minutes",
    "Ostrel win Best Group Performance",
    "A first look at the upcoming album art",
    "The dance practice video passes ten million views",
    "Ostrel's radio special airs this weekend",
};

// The code goes into links as it stands, with no URL encoding, so it must stay plain letters or
// digits. The name is only shown on the store page.
struct Promo {
    const char* code;
    const char* name;
};
const Promo kPromos[] = {
    {"tamborilbounce", "Tamboril Bounce"},
    {"tamborilpuzzle", "Tamboril Puzzle Garden"},
    {"tamborilrace", "Tamboril Tiny Racers"},
};

const char* kSigns[12] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                          "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
// Matched to kSigns by position, so a change of order in one table needs the same change in the
// other.
const char* kMoods[12] = {
    "A bold idea finds a willing ear today.", "Slow down and enjoy the small comforts.",
    "Conversations open a door you had not seen.", "Home is where your energy returns.",
    "Your warmth draws people in; share the stage.", "Details matter: a tidy plan pays off.",
    "Balance comes from saying a kind no.", "Trust your instinct about a quiet offer.",
    "An adventure, large or small, is calling.", "Patience turns effort into progress.",
    "A fresh point of view inspires a friend.", "Let music carry you through a busy day.",
};

// Works byte by byte in one pass, so an ampersand it has just written is not escaped again, and
// UTF-8 text passes through unchanged. Apostrophes stay too, as element text allows them.
std::string escapeXml(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '&': o += "&amp;"; break;
            case '<': o += "&lt;"; break;
            case '>': o += "&gt;"; break;
            case '"': o += "&quot;"; break;
            default: o += c;
        }
    }
    return o;
}

}  // namespace

std::string newsFeed(const std::string& base) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>\n"
                    "<title>Quillet</title><link>" + escapeXml(base) + "/news</link>"
                    "<description>News about Ostrel</description>\n";
    for (int i = 0; i < kNewsItems; ++i) {
        std::string link = base + "/news/article/" + std::to_string(i);
        std::string thumb = base + "/news/thumb" + std::to_string(i) + ".jpg";
        // Put together as plain HTML and escaped as a whole below: <p> becomes &lt;p&gt; in the
        // feed, and a reader that undoes the XML escapes once gets the markup back.
        std::string html = "<p><img src=\"" + thumb + "\" class=\"wp-post-image\" alt=\"\" /></p><p>" +
                           std::string(kHeadlines[i]) + ".</p>";
        x += "<item><title>" + escapeXml(std::string(kHeadlines[i]) + " \u2013 Quillet") + "</title>";
        x += "<link>" + escapeXml(link) + "</link>";
        x += "<description>" + escapeXml(html) + "</description></item>\n";
    }
    return x + "</channel></rss>\n";
}

// The caller must pass an index from 0 to kNewsItems - 1, as n is not checked here.
std::string newsArticle(int n) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quillet</title></head><body><h1>" +
           std::string(kHeadlines[n]) + "</h1><p>A story from the Ostrel news desk.</p></body></html>\n";
}

std::string horoscopeFeed() {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>\n"
                    "<title>Daily Horoscope</title><link>http://127.0.0.1/</link>"
                    "<description>Today for every sign</description>\n";
    for (int i = 0; i < 12; ++i) {
        x += "<item><title>" + std::string(kSigns[i]) + " Daily Horoscope</title>";
        x += "<description>" + escapeXml(std::string("<b>Today:</b> ") + kMoods[i]) + "</description></item>\n";
    }
    return x + "</channel></rss>\n";
}

std::string promotionList(const std::string& base) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& p : kPromos) {
        // Each inner pair starts with a string, so the JSON library turns the list into an object
        // and not an array of arrays.
        a.push_back({{"AdCode", p.code},
                     {"ImageLink", base + "/promo/" + p.code + ".png"},
                     {"Android", base + "/promo/store/android/" + p.code},
                     {"iOS", base + "/promo/store/ios/" + p.code}});
    }
    return a.dump();
}

// Compares the exact text, case included, with the codes used in the links.
bool isPromoCode(const std::string& code) {
    for (const auto& p : kPromos)
        if (code == p.code) return true;
    return false;
}

// An unknown code gives an empty string, which a caller can tell from a page because a page is not
// empty.
std::string storePage(const std::string& code) {
    for (const auto& p : kPromos)
        if (code == p.code)
            return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + std::string(p.name) +
                   "</title></head><body><h1>" + p.name + "</h1><p>A free game by Tamboril.</p></body></html>\n";
    return {};
}

}  // namespace ostrel::server
