#pragma once
// Addresses of the online services. Every root derives from one base
// address (the local ostrel-server by default); each root can be pointed
// somewhere else on its own for a hosted deployment.
#include <string>

namespace ostrel::services {

enum class Root {
    Database,      // realtime database REST root, ends in "/"
    Storage,       // storage bucket REST root, ends in "/"
    News,          // the maker's news site; its feed is News + "/feed"
    Promotion,     // cross-promotion script endpoint (takes ?action=&self=)
    Horoscope,     // horoscope RSS feed
    Webtoon,       // webtoon image server, ends in "Webtoon/"
    WebPhotos,     // host of the list photos (voting, gallery, memories, scenes), ends in "/"
};

// Address used when neither --server nor OSTREL_SERVER is given.
inline constexpr const char* kDefaultBase = "http://127.0.0.1:8790";

// Sets the base address ("--server URL"). Trailing slashes are dropped.
void configure(const std::string& baseUrl);
// Reads OSTREL_SERVER (base) and the per-root overrides OSTREL_DB_URL,
// OSTREL_STORAGE_URL, OSTREL_NEWS_URL, OSTREL_PROMO_URL, OSTREL_HOROSCOPE_URL,
// OSTREL_WEBTOON_URL, OSTREL_WEBPHOTOS_URL. Call before configure() so that
// a command-line --server wins over the environment.
void configureFromEnvironment();
// Points one root elsewhere; an empty address removes the override.
void setOverride(Root root, const std::string& url);

const std::string& base();
std::string root(Root root);

std::string databaseRoot();
std::string storageRoot();
std::string newsSite();
std::string newsFeed();
std::string promotionService();
std::string horoscopeFeed();
std::string webtoonRoot();
std::string webPhotosRoot();

// A photo address as written in a content list: absolute http(s) addresses
// stand as they are; anything else is a path under the web photos root.
std::string webPhoto(const std::string& address);

}  // namespace ostrel::services
