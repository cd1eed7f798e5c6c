/*
 * Routes each HTTP request to the database, the storage bucket, the generated feeds and pages, or
 * the file areas. A request target is first split into a still-encoded path and decoded
 * parameters, and each handler then decodes its part of the path itself. Database requests branch
 * off before the read-only check, and the remaining paths are tried from the most specific to the
 * general mounts. The handlers share one Impl, whose public address is settled in bind(), so
 * bind() has to come before run() for the links in answers to be complete.
 */
#include "server/lib/server.h"

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "server/lib/catalog.h"
#include "server/lib/content.h"
#include "server/lib/database.h"
#include "server/lib/feeds.h"
#include "server/lib/http/listener.h"
#include "server/lib/paths.h"
#include "server/lib/store.h"

namespace ostrel::server {
namespace {

using Params = std::multimap<std::string, std::string>;

// The raw target split into its path and decoded query parameters.
struct Target {
    std::string path;  // still percent-encoded
    Params params;
    // Turns false when a key or value does not decode; handle() then answers 400 before any
    // routing, since params may be incomplete.
    bool valid = true;
};

// Cuts at the first '?', then each pair at its first '=', so a value may itself contain '='.
// "/a?x=1+2&y" gives the path "/a", x as "1 2" and y as an empty string. Plus signs become spaces
// before percent-decoding; the other way round, an encoded "%2B" would end up as a space as well.
Target splitTarget(const std::string& target) {
    Target t;
    auto q = target.find('?');
    t.path = target.substr(0, q);
    if (q == std::string::npos) return t;
    for (const auto& pair : split(target.substr(q + 1), "&")) {
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        std::string k = pair.substr(0, eq), v = eq == std::string::npos ? "" : pair.substr(eq + 1);
        for (char& c : v)
            if (c == '+') c = ' ';
        auto dk = percentDecode(k), dv = percentDecode(v);
        if (!dk || !dv) {
            t.valid = false;
            return t;
        }
        t.params.emplace(*dk, *dv);
    }
    return t;
}

bool startsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

using http::Request;
using http::Response;

void sendJson(Response& res, int status, std::string body) {
    res.set(status, "application/json; charset=utf-8", std::move(body));
}

void sendError(Response& res, int status, const std::string& why) {
    // The replace handler matters because dump() otherwise throws on text that is not valid UTF-8.
    sendJson(res, status, nlohmann::json{{"error", why}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// A file body: a single byte range of it may be asked for.
void sendFile(Response& res, Blob blob) {
    res.set(200, std::move(blob.contentType), std::move(blob.bytes));
    res.rangesAllowed = true;
}

// A missing parameter and an empty one both come back as an empty string, so callers cannot tell
// them apart.
std::string param(const Params& p, const std::string& k) {
    auto it = p.find(k);
    return it == p.end() ? std::string() : it->second;
}

}  // namespace

// Members are constructed in the order they are declared, not in the order of the initialiser
// list. The options come first because the rest are built from them, and the catalog and store
// must stay above the database, which is handed both. The listener's callback captures this, so an
// Impl has to keep its address; Server holds it through a unique_ptr for its whole life.
struct Server::Impl {
    ServerOptions options;
    Catalog catalog;
    Store store;
    Database database;
    ContentStore content;
    http::Listener listener;
    std::string publicUrl;

    explicit Impl(ServerOptions o)
        : options(std::move(o)),
          catalog(Catalog::load(options.listsDir)),
          store(options.dataDir),
          database(store, catalog),
          content(options.contentDir, options.dataDir / "generated-v1", catalog),
          listener(options.limits, [this](const Request& req, Response& res) { handle(req, res); }) {}

    void onDb(const Request& req, Response& res, const Target& t);
    void onStorage(const Request& req, Response& res, const Target& t);
    void onGet(const Request& req, Response& res, const Target& t);
    bool serveArea(Response& res, Area area, const std::string& rawRest);
    void handle(const Request& req, Response& res);
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Server::~Server() = default;

int Server::bind() {
    auto& o = impl_->options;
    int port = impl_->listener.bind(o.host, o.port);
    if (port <= 0) return -1;
    impl_->publicUrl = o.publicUrl.empty() ? "http://" + o.host + ":" + std::to_string(port) : o.publicUrl;
    while (!impl_->publicUrl.empty() && impl_->publicUrl.back() == '/') impl_->publicUrl.pop_back();
    return port;
}

void Server::run() { impl_->listener.run(); }
void Server::stop() { impl_->listener.stop(); }
const std::string& Server::publicUrl() const { return impl_->publicUrl; }
// Goes straight to the routing without a socket. Before bind() the public address is still empty,
// so a storage downloadUrl then starts at "/storage/o/".
void Server::answer(const Request& request, Response& response) { impl_->handle(request, response); }

void Server::Impl::handle(const Request& req, Response& res) {
    Target t = splitTarget(req.target);
    if (!t.valid) return sendError(res, 400, "malformed query");
    // This has to precede the method check below, which would turn away the database's PATCH and
    // PUT.
    if (startsWith(t.path, "/db/")) return onDb(req, res, t);
    if (req.method != "GET" && req.method != "HEAD") return sendError(res, 405, "read-only");
    if (startsWith(t.path, "/storage/")) return onStorage(req, res, t);
    onGet(req, res, t);
}

void Server::Impl::onDb(const Request& req, Response& res, const Target& t) {
    // Drops the four characters of "/db/" and hands on the rest still percent-encoded. The view
    // points into t.path, which outlives the call.
    auto path = parseDbPath(std::string_view(t.path).substr(4));
    if (!path) return sendError(res, 400, "malformed database path");
    DbAnswer a;
    if (req.method == "GET") {
        a = database.get(*path, t.params);
    } else if (req.method == "PATCH") {
        a = database.patch(*path, req.body);
    } else if (req.method == "PUT") {
        // Kept optional so that the database can tell a missing If-Match header from one with an
        // empty value.
        std::optional<std::string> ifMatch;
        if (const std::string* h = req.header("if-match")) ifMatch = *h;
        a = database.put(*path, req.body, ifMatch);
    } else {
        return sendError(res, 405, "the database takes GET, PATCH and PUT");
    }
    if (!a.etag.empty()) res.headers.emplace_back("ETag", a.etag);
    sendJson(res, a.status, a.body);
}

void Server::Impl::onStorage(const Request&, Response& res, const Target& t) {
    // "/storage/o/<object path, its separators encoded as %2F>"
    constexpr std::string_view prefix = "/storage/o/";
    // handle() sends everything under "/storage/" here, so paths outside "/storage/o/" end in this
    // 404.
    if (!startsWith(t.path, prefix)) return sendError(res, 404, "not found");
    auto name = percentDecode(std::string_view(t.path).substr(prefix.size()));
    // The check runs on the decoded name, so that an encoded "%2F" or "%2E" is judged as the
    // separator or dot it stands for.
    if (!name || !isSafeRelativePath(*name)) return sendError(res, 400, "bad object name");
    // alt=media asks for the object's bytes; any other request gets a JSON description whose
    // downloadUrl leads back to this branch.
    if (param(t.params, "alt") == "media") {
        auto blob = content.fetch(Area::Storage, *name);
        if (!blob) return sendError(res, 404, "no such object");
        return sendFile(res, std::move(*blob));
    }
    if (!content.exists(Area::Storage, *name)) return sendError(res, 404, "no such object");
    std::string encoded;
    // The byte must be unsigned: a negative char would give a negative index into hex after the
    // shift. '/' is 0x2F, so it picks hex[2] and hex[15] and becomes "%2F", which keeps the whole
    // name in one path segment.
    for (unsigned char c : *name) {
        static const char* hex = "0123456789ABCDEF";
        bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, char(c)) : std::string{'%', hex[c >> 4], hex[c & 15]};
    }
    nlohmann::json meta{{"name", *name},
                        {"bucket", "ostrel-local"},
                        {"contentType", contentTypeFor(*name)},
                        {"downloadUrl", publicUrl + "/storage/o/" + encoded + "?alt=media"}};
    // A stored name may hold bytes that are no UTF-8; they are replaced in
    // the text, while the address keeps them percent-encoded.
    sendJson(res, 200, meta.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Returns true once a response has been written, including the 400 for a bad path. False means
// that nothing was found and res is untouched, so the caller may go on.
bool Server::Impl::serveArea(Response& res, Area area, const std::string& rawRest) {
    auto rel = decodeSegments(rawRest);
    if (!rel) {
        sendError(res, 400, "bad path");
        return true;
    }
    auto blob = content.fetch(area, *rel);
    if (!blob) return false;
    sendFile(res, std::move(*blob));
    return true;
}

// Fixed pages are matched before the mounts because "/news/" and "/promo/" are also file areas;
// with the order reversed, a file there could hide a feed or page.
void Server::Impl::onGet(const Request&, Response& res, const Target& t) {
    const std::string& p = t.path;
    if (p == "/health") return res.set(200, "text/plain", "ok\n");
    if (p == "/news/feed") return res.set(200, "application/rss+xml; charset=utf-8", newsFeed(publicUrl));
    if (p == "/horoscope/feed") return res.set(200, "application/rss+xml; charset=utf-8", horoscopeFeed());
    if (p == "/promo") {
        if (param(t.params, "action") != "GetMyAd" || param(t.params, "self").empty())
            return sendError(res, 400, "expected action=GetMyAd&self=<app>");
        return sendJson(res, 200, promotionList(publicUrl));
    }
    if (startsWith(p, "/news/article/")) {
        std::string n = p.substr(14);
        int i = -1;
        auto [e, ec] = std::from_chars(n.data(), n.data() + n.size(), i);
        // The whole remainder must be a number of at most two characters within the item count, so
        // "3" passes while "3x" and "003" do not. A mismatch is not answered here but falls
        // through to the "/news/" files.
        if (ec == std::errc() && e == n.data() + n.size() && i >= 0 && i < kNewsItems && n.size() <= 2)
            return res.set(200, "text/html; charset=utf-8", newsArticle(i));
    }
    if (startsWith(p, "/promo/store/")) {
        // Expects exactly a platform and a code, as in "android/<code>". The platform is only
        // checked; both lead to the same page for the code.
        auto parts = split(p.substr(13), "/");
        if (parts.size() == 2 && (parts[0] == "android" || parts[0] == "ios") && isPromoCode(parts[1]))
            return res.set(200, "text/html; charset=utf-8", storePage(parts[1]));
    }
    struct Mount {
        std::string_view prefix;
        Area area;
    };
    // The prefixes are case-sensitive and none begins another, so at most one mount matches a
    // path. If its area has no such file, the loop runs out and the 404 follows.
    static const Mount mounts[] = {
        {"/Webtoon/", Area::Webtoon}, {"/web/", Area::Web}, {"/news/", Area::News}, {"/promo/", Area::Promo}};
    for (const auto& m : mounts)
        if (startsWith(p, m.prefix) && serveArea(res, m.area, p.substr(m.prefix.size()))) return;
    sendError(res, 404, "not found");
}

}  // namespace ostrel::server
