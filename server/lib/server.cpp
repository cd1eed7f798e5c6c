#include "server/lib/server.h"

#include <sys/socket.h>

#include <charconv>
#include <map>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/lib/catalog.h"
#include "server/lib/content.h"
#include "server/lib/database.h"
#include "server/lib/feeds.h"
#include "server/lib/paths.h"
#include "server/lib/store.h"

namespace ostrel::server {
namespace {

using Params = std::multimap<std::string, std::string>;

// The raw target split into its path and decoded query parameters.
struct Target {
    std::string path;  // still percent-encoded
    Params params;
    bool valid = true;
};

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

void sendJson(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "application/json; charset=utf-8");
}

void sendError(httplib::Response& res, int status, const std::string& why) {
    sendJson(res, status, nlohmann::json{{"error", why}}.dump());
}

std::string param(const Params& p, const std::string& k) {
    auto it = p.find(k);
    return it == p.end() ? std::string() : it->second;
}

}  // namespace

struct Server::Impl {
    ServerOptions options;
    Catalog catalog;
    Store store;
    Database database;
    ContentStore content;
    httplib::Server http;
    std::string publicUrl;
    socket_t listenSocket = INVALID_SOCKET;

    explicit Impl(ServerOptions o)
        : options(std::move(o)),
          catalog(Catalog::load(options.listsDir)),
          store(options.dataDir),
          database(store, catalog),
          content(options.contentDir, options.dataDir / "generated-v1", catalog) {}

    void routes();
    void onDb(const httplib::Request& req, httplib::Response& res, const Target& t);
    void onStorage(const httplib::Request& req, httplib::Response& res, const Target& t);
    void onGet(const httplib::Request& req, httplib::Response& res, const Target& t);
    bool serveArea(httplib::Response& res, Area area, const std::string& rawRest);
    void handle(const httplib::Request& req, httplib::Response& res);
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) { impl_->routes(); }
Server::~Server() = default;

int Server::bind() {
    auto& o = impl_->options;
    int port = o.port == 0 ? impl_->http.bind_to_any_port(o.host) : (impl_->http.bind_to_port(o.host, o.port) ? o.port : -1);
    if (port <= 0) return -1;
    if (impl_->listenSocket != INVALID_SOCKET) ::listen(impl_->listenSocket, SOMAXCONN);
    impl_->publicUrl = o.publicUrl.empty() ? "http://" + o.host + ":" + std::to_string(port) : o.publicUrl;
    while (!impl_->publicUrl.empty() && impl_->publicUrl.back() == '/') impl_->publicUrl.pop_back();
    return port;
}

void Server::run() { impl_->http.listen_after_bind(); }
void Server::stop() { impl_->http.stop(); }
const std::string& Server::publicUrl() const { return impl_->publicUrl; }

void Server::Impl::routes() {
    const int threads = options.threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    http.set_payload_max_length(options.maxBodyBytes);
    http.set_keep_alive_max_count(10000);
    // Small answers go out at once instead of waiting on delayed ACKs; idle
    // connections are let go soon, so stopping never waits long on them.
    http.set_tcp_nodelay(true);
    http.set_keep_alive_timeout(1);
    // The library listens with a backlog of 5; a burst of new clients would
    // see dropped SYNs and a one-second retry. Remember the socket to widen it.
    http.set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = sock;
    });
    http.set_read_timeout(10, 0);
    http.set_write_timeout(10, 0);
    // Every method goes through one dispatcher working on the raw target,
    // so encoded separators are still visible.
    auto h = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    http.Get(".*", h);
    http.Put(".*", h);
    http.Patch(".*", h);
    http.Post(".*", h);
    http.Delete(".*", h);
    http.Options(".*", h);
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        sendError(res, 500, "internal error");
    });
}

void Server::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    Target t = splitTarget(req.target);
    if (!t.valid) return sendError(res, 400, "malformed query");
    if (startsWith(t.path, "/db/")) return onDb(req, res, t);
    if (req.method != "GET" && req.method != "HEAD") return sendError(res, 405, "read-only");
    if (startsWith(t.path, "/storage/")) return onStorage(req, res, t);
    onGet(req, res, t);
}

void Server::Impl::onDb(const httplib::Request& req, httplib::Response& res, const Target& t) {
    auto path = parseDbPath(std::string_view(t.path).substr(4));
    if (!path) return sendError(res, 400, "malformed database path");
    DbAnswer a;
    if (req.method == "GET") {
        a = database.get(*path, t.params);
    } else if (req.method == "PATCH") {
        a = database.patch(*path, req.body);
    } else if (req.method == "PUT") {
        std::optional<std::string> ifMatch;
        if (req.has_header("If-Match")) ifMatch = req.get_header_value("If-Match");
        a = database.put(*path, req.body, ifMatch);
    } else {
        return sendError(res, 405, "the database takes GET, PATCH and PUT");
    }
    if (!a.etag.empty()) res.set_header("ETag", a.etag);
    sendJson(res, a.status, a.body);
}

void Server::Impl::onStorage(const httplib::Request&, httplib::Response& res, const Target& t) {
    // "/storage/o/<object path, its separators encoded as %2F>"
    constexpr std::string_view prefix = "/storage/o/";
    if (!startsWith(t.path, prefix)) return sendError(res, 404, "not found");
    auto name = percentDecode(std::string_view(t.path).substr(prefix.size()));
    if (!name || !isSafeRelativePath(*name)) return sendError(res, 400, "bad object name");
    if (param(t.params, "alt") == "media") {
        auto blob = content.fetch(Area::Storage, *name);
        if (!blob) return sendError(res, 404, "no such object");
        res.status = 200;
        return res.set_content(std::move(blob->bytes), blob->contentType);
    }
    if (!content.exists(Area::Storage, *name)) return sendError(res, 404, "no such object");
    std::string encoded;
    for (unsigned char c : *name) {
        static const char* hex = "0123456789ABCDEF";
        bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, char(c)) : std::string{'%', hex[c >> 4], hex[c & 15]};
    }
    nlohmann::json meta{{"name", *name},
                        {"bucket", "ostrel-local"},
                        {"contentType", contentTypeFor(*name)},
                        {"downloadUrl", publicUrl + "/storage/o/" + encoded + "?alt=media"}};
    sendJson(res, 200, meta.dump());
}

bool Server::Impl::serveArea(httplib::Response& res, Area area, const std::string& rawRest) {
    auto rel = decodeSegments(rawRest);
    if (!rel) {
        sendError(res, 400, "bad path");
        return true;
    }
    auto blob = content.fetch(area, *rel);
    if (!blob) return false;
    res.status = 200;
    res.set_content(std::move(blob->bytes), blob->contentType);
    return true;
}

void Server::Impl::onGet(const httplib::Request&, httplib::Response& res, const Target& t) {
    const std::string& p = t.path;
    if (p == "/health") {
        res.status = 200;
        return res.set_content("ok\n", "text/plain");
    }
    if (p == "/news/feed") return res.set_content(newsFeed(publicUrl), "application/rss+xml; charset=utf-8");
    if (p == "/horoscope/feed") return res.set_content(horoscopeFeed(), "application/rss+xml; charset=utf-8");
    if (p == "/promo") {
        if (param(t.params, "action") != "GetMyAd" || param(t.params, "self").empty())
            return sendError(res, 400, "expected action=GetMyAd&self=<app>");
        return sendJson(res, 200, promotionList(publicUrl));
    }
    if (startsWith(p, "/news/article/")) {
        std::string n = p.substr(14);
        int i = -1;
        auto [e, ec] = std::from_chars(n.data(), n.data() + n.size(), i);
        if (ec == std::errc() && e == n.data() + n.size() && i >= 0 && i < kNewsItems && n.size() <= 2)
            return res.set_content(newsArticle(i), "text/html; charset=utf-8");
    }
    if (startsWith(p, "/promo/store/")) {
        auto parts = split(p.substr(13), "/");
        if (parts.size() == 2 && (parts[0] == "android" || parts[0] == "ios") && isPromoCode(parts[1]))
            return res.set_content(storePage(parts[1]), "text/html; charset=utf-8");
    }
    struct Mount {
        std::string_view prefix;
        Area area;
    };
    static const Mount mounts[] = {
        {"/Webtoon/", Area::Webtoon}, {"/web/", Area::Web}, {"/news/", Area::News}, {"/promo/", Area::Promo}};
    for (const auto& m : mounts)
        if (startsWith(p, m.prefix) && serveArea(res, m.area, p.substr(m.prefix.size()))) return;
    sendError(res, 404, "not found");
}

}  // namespace ostrel::server
