/*
 * Builds service addresses from one shared base address plus a fixed suffix per root, unless that
 * root has an override. configure and setOverride write the process-wide state; the getters
 * compute their result from it at each call, so a change shows in the next address asked for. Set
 * the addresses up before requests are built from them.
 */
#include "platform/services/services.h"

#include <array>
#include <cstdlib>

namespace ostrel::services {
namespace {

// Must equal the number of Root values, since each value is used as an index into overrides.
constexpr std::size_t kRootCount = 7;

struct State {
    std::string base = kDefaultBase;
    std::array<std::string, kRootCount> overrides;
};

State& state() {
    static State s;
    return s;
}

std::string stripTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Path of each root below the base address.
const char* suffixOf(Root r) {
    switch (r) {
        case Root::Database: return "/db/";
        case Root::Storage: return "/storage/";
        case Root::News: return "/news";
        case Root::Promotion: return "/promo";
        case Root::Horoscope: return "/horoscope/feed";
        case Root::Webtoon: return "/Webtoon/";
        case Root::WebPhotos: return "/web/";
    }
    return "/";
}

bool isAbsoluteHttp(const std::string& s) {
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

}  // namespace

// An empty address, or one made only of slashes, brings back the default. Overrides are left as
// they are.
void configure(const std::string& baseUrl) {
    std::string b = stripTrailingSlashes(baseUrl);
    state().base = b.empty() ? kDefaultBase : b;
}

void configureFromEnvironment() {
    // A variable that is set but empty counts as not set.
    if (const char* v = std::getenv("OSTREL_SERVER"); v && *v) configure(v);
    const std::array<std::pair<Root, const char*>, kRootCount> vars{{
        {Root::Database, "OSTREL_DB_URL"},
        {Root::Storage, "OSTREL_STORAGE_URL"},
        {Root::News, "OSTREL_NEWS_URL"},
        {Root::Promotion, "OSTREL_PROMO_URL"},
        {Root::Horoscope, "OSTREL_HOROSCOPE_URL"},
        {Root::Webtoon, "OSTREL_WEBTOON_URL"},
        {Root::WebPhotos, "OSTREL_WEBPHOTOS_URL"},
    }};
    for (const auto& [r, name] : vars)
        if (const char* v = std::getenv(name); v && *v) setOverride(r, v);
}

void setOverride(Root r, const std::string& url) {
    state().overrides[static_cast<std::size_t>(r)] = url;
}

const std::string& base() { return state().base; }

std::string root(Root r) {
    const std::string& o = state().overrides[static_cast<std::size_t>(r)];
    // An override is returned exactly as given, with no suffix or slash added.
    if (!o.empty()) return o;
    return state().base + suffixOf(r);
}

std::string databaseRoot() { return root(Root::Database); }
std::string storageRoot() { return root(Root::Storage); }
// Stripped so that newsFeed gets a single slash before "feed", whatever the override ends in.
std::string newsSite() { return stripTrailingSlashes(root(Root::News)); }
std::string newsFeed() { return newsSite() + "/feed"; }
std::string promotionService() { return root(Root::Promotion); }
std::string horoscopeFeed() { return root(Root::Horoscope); }
std::string webtoonRoot() { return root(Root::Webtoon); }
std::string webPhotosRoot() { return root(Root::WebPhotos); }

std::string webPhoto(const std::string& address) {
    if (address.empty() || isAbsoluteHttp(address)) return address;
    std::string r = webPhotosRoot();
    if (!r.empty() && r.back() != '/') r += '/';
    std::size_t start = 0;
    while (start < address.size() && address[start] == '/') ++start;
    return r + address.substr(start);
}

}  // namespace ostrel::services
