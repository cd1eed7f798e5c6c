/*
 * Runs HTTP requests in the background on one curl multi handle, driven by the game thread. start
 * builds a Transfer, hands the caller a shared Request and returns at once; poll has to be called
 * repeatedly to move the data, and curl's callbacks fill the Request meanwhile. A transfer that
 * completes, is cancelled or is dropped by the offline or server-down switch ends in settle, which
 * stores the outcome and has release free it. The free functions at the end wrap the single
 * Transfers object and add JSON helpers.
 */
#include "platform/net/http.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include <curl/curl.h>

#include "platform/net/image_probe.h"

namespace ostrel::net {

// Owns the curl multi handle and every running transfer. Only the game
// thread touches it.
class Transfers {
public:
    static Transfers& get() {
        static Transfers t;
        return t;
    }

    RequestPtr start(RequestOptions options);
    void poll();
    int inFlight() const { return static_cast<int>(running_.size()); }
    void wait(double maxSeconds);
    void setOffline(bool off);
    bool offline() const { return offline_; }
    void setServerDown(bool down);
    bool serverDown() const { return serverDown_; }
    void cancel(Request& r) { finishEarly(r, Request::Outcome::Cancelled, "cancelled"); }
    void cancelAll();
    Limits limits;

private:
    // Curl keeps raw pointers to this object, its errorText and its sendBody, so it must not move
    // or die while the easy handle lives; running_ therefore holds it by unique_ptr.
    struct Transfer {
        CURL* easy = nullptr;
        RequestPtr request;
        std::string sendBody;
        curl_slist* headers = nullptr;
        std::FILE* file = nullptr;
        std::string tempPath;
        std::size_t cap = 0;
        bool image = false;
        // This flag and the next are set by onBody just before it aborts. Curl reports both cases
        // as the same write error, and complete reads the flags to tell them apart.
        bool tooLarge = false;
        bool writeFailed = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Transfers() {
        while (!running_.empty()) release(*running_.begin()->second);
        curl_multi_cleanup(multi_);
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t n, void* user);
    static RequestPtr finished(const std::string& url, Request::Outcome o, const std::string& why);

    void configure(Transfer& t, const RequestOptions& options);
    void complete(Transfer& t, CURLcode code);
    void settle(Transfer& t, Request::Outcome o, const std::string& why);
    void finishEarly(Request& r, Request::Outcome o, const std::string& why);
    void release(Transfer& t);

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    bool offline_ = false;
    bool serverDown_ = false;
    unsigned long tempCounter_ = 0;
};

// ---- Request ----

std::string Request::header(const std::string& name) const {
    // Names are stored in lower case, so the key is lowered too. A missing header and an empty one
    // both give an empty string.
    std::string key;
    for (char c : name) key += char(std::tolower(static_cast<unsigned char>(c)));
    auto it = headers_.find(key);
    return it == headers_.end() ? std::string() : it->second;
}

std::shared_ptr<Request> Request::answered(long status, std::string body,
                                           std::map<std::string, std::string> lowerCaseHeaders) {
    // Builds a finished answer with no transfer behind it. The header keys must already be lower
    // case, or header() won't find them.
    auto r = std::make_shared<Request>();
    r->status_ = status;
    r->body_ = std::move(body);
    r->received_ = r->body_.size();
    r->headers_ = std::move(lowerCaseHeaders);
    r->outcome_ = status >= 200 && status < 300 ? Outcome::Ok : Outcome::HttpError;
    return r;
}

void Request::cancel() {
    if (!isDone()) Transfers::get().cancel(*this);
}

// ---- Transfers ----

RequestPtr Transfers::finished(const std::string& url, Request::Outcome o, const std::string& why) {
    auto r = std::make_shared<Request>();
    r->url_ = url;
    r->outcome_ = o;
    r->error_ = why;
    return r;
}

// The address with its host and port swapped for a loopback port that
// nothing listens on, so the request fails the way it does against a
// stopped server: the connection is refused.
static std::string toDeadPort(const std::string& url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    std::size_t hostStart = scheme + 3;
    std::size_t pathStart = url.find('/', hostStart);
    return "http://127.0.0.1:9" + (pathStart == std::string::npos ? std::string() : url.substr(pathStart));
}

RequestPtr Transfers::start(RequestOptions options) {
    // With the network off nothing reaches curl: the caller gets a Request that already has its
    // outcome, and no transfer is created.
    if (offline_) return finished(options.url, Request::Outcome::NetworkError, "network is off");
    std::string askedUrl = options.url;
    if (serverDown_) options.url = toDeadPort(options.url);
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<Request>();
    t->request->url_ = askedUrl;
    t->request->filePath_ = options.filePath;
    t->image = options.image;

    // A download writes beside its target and is renamed when whole.
    if (!options.filePath.empty()) {
        // The counter keeps two downloads to one target apart: a.bin.part1 and a.bin.part2. Both
        // lie in the target's folder, so the later rename stays within it.
        t->tempPath = options.filePath + ".part" + std::to_string(++tempCounter_);
        t->file = std::fopen(t->tempPath.c_str(), "wb");
        if (!t->file) return finished(options.url, Request::Outcome::LocalError, "cannot create " + t->tempPath);
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        if (t->file) { std::fclose(t->file); std::remove(t->tempPath.c_str()); }
        return finished(options.url, Request::Outcome::NetworkError, "cannot create a transfer");
    }
    configure(*t, options);
    // Set before the transfer joins running_, because finishEarly finds the transfer through this
    // pointer and the loops that empty running_ would not end without it.
    t->request->handle_ = t.get();
    RequestPtr r = t->request;
    curl_multi_add_handle(multi_, t->easy);
    running_.emplace(t->easy, std::move(t));
    return r;
}

void Transfers::configure(Transfer& t, const RequestOptions& options) {
    CURL* e = t.easy;
    t.cap = options.filePath.empty() ? limits.maxBodyBytes : limits.maxFileBytes;
    curl_easy_setopt(e, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeout * 1000));
    double total = options.filePath.empty() ? limits.totalTimeout : limits.fileTimeout;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(total * 1000));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    // This option takes whole seconds, so the value is rounded: 9.6 gives 10.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(limits.lowSpeedTime + 0.5));
    // Catches a length announced up front; onBody counts the bytes for answers that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.cap));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Ostrel/1");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfers::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfers::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    for (const auto& h : options.headers) t.headers = curl_slist_append(t.headers, h.c_str());
    switch (options.method) {
        case Method::Get: break;
        case Method::Delete: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        case Method::Put:
        case Method::Patch:
        case Method::Post:
            t.sendBody = options.body;  // options is const here: a copy either way
            // POSTFIELDS doesn't copy, so it points at the transfer's own copy of the body. The
            // explicit size lets the body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.sendBody.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.sendBody.size()));
            if (options.method == Method::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            if (options.method == Method::Patch) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PATCH");
            // No "Expect: 100-continue" round trip for small bodies.
            t.headers = curl_slist_append(t.headers, "Expect:");
            break;
    }
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

// Curl calls this during poll with each piece of the answer; returning fewer bytes than it was
// given makes curl abort the transfer. The cap applies to the running total: with a cap of 100 and
// 80 received, a piece of 30 is refused whole, while one of 20 just fits.
std::size_t Transfers::onBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t len = size * n;
    Request& r = *t.request;
    if (r.received_ + len > t.cap) {
        t.tooLarge = true;
        return 0;  // aborts the transfer
    }
    r.received_ += len;
    if (t.file) {
        if (std::fwrite(data, 1, len, t.file) != len) {
            t.writeFailed = true;
            return 0;
        }
    } else {
        r.body_.append(data, len);
    }
    return len;
}

std::size_t Transfers::onHeader(char* data, std::size_t size, std::size_t n, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t len = size * n;
    std::string line(data, len);
    // Each response of a redirect chain starts over with its status line.
    if (line.rfind("HTTP/", 0) == 0) {
        t.request->headers_.clear();
        return len;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return len;
    // The line "Content-Type: text/html" with its line end is stored as "content-type" with the
    // value "text/html". Only the first colon splits, so a value may contain more. A name sent
    // twice keeps the last value.
    std::string name, value = line.substr(colon + 1);
    for (char c : line.substr(0, colon)) name += char(std::tolower(static_cast<unsigned char>(c)));
    auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    while (!value.empty() && !notSpace(value.back())) value.pop_back();
    std::size_t b = 0;
    while (b < value.size() && !notSpace(value[b])) ++b;
    t.request->headers_[name] = value.substr(b);
    return len;
}

void Transfers::poll() {
    if (running_.empty()) return;
    int still = 0;
    curl_multi_perform(multi_, &still);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        auto it = running_.find(m->easy_handle);
        // The result is read out of m before complete runs, because complete frees the easy handle
        // and the message is no longer valid after that.
        if (it != running_.end()) complete(*it->second, m->data.result);
    }
}

// Decides the outcome. The flags from onBody are checked before the curl code, since an abort
// there also shows up as a curl error and would be taken for a network failure. Picture checks
// come last, once the status is known to be 2xx. Each path ends in settle, which destroys t, so
// nothing may touch t afterwards.
void Transfers::complete(Transfer& t, CURLcode code) {
    Request& r = *t.request;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = status;
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return settle(t, Request::Outcome::ContentError, "answer larger than allowed");
    if (t.writeFailed) return settle(t, Request::Outcome::LocalError, "cannot write " + t.tempPath);
    if (code != CURLE_OK) {
        std::string why = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        return settle(t, Request::Outcome::NetworkError, why);
    }
    if (status < 200 || status >= 300) return settle(t, Request::Outcome::HttpError, "HTTP " + std::to_string(status));
    if (t.image) {
        auto size = probeImageSize(r.bytes());
        const Limits& l = limits;
        if (!size) return settle(t, Request::Outcome::ContentError, "not a PNG or JPEG picture");
        // The area has its own limit because a picture can pass on both sides and still be too
        // big: 4000 x 3000 is 12,000,000 pixels.
        if (size->width > l.maxImageSide || size->height > l.maxImageSide ||
            long(size->width) * long(size->height) > l.maxImagePixels)
            return settle(t, Request::Outcome::ContentError, "picture larger than allowed");
    }
    settle(t, Request::Outcome::Ok, "");
}

// Stores the final outcome of a started request. For a successful download it closes the file
// first and then renames it to the target, so the target changes only once the data is whole; on
// failure the temporary is removed and an older file at the target stays as it was. release must
// come last: it destroys t, and the Request too if nobody else holds it.
void Transfers::settle(Transfer& t, Request::Outcome o, const std::string& why) {
    Request& r = *t.request;
    if (t.file) {
        // fclose writes out what is still buffered, so a full disk may show up only here.
        bool closed = std::fclose(t.file) == 0;
        t.file = nullptr;
        std::error_code ec;
        if (o == Request::Outcome::Ok && !closed) {
            o = Request::Outcome::LocalError;
        } else if (o == Request::Outcome::Ok) {
            std::filesystem::rename(t.tempPath, r.filePath_, ec);
            if (ec) o = Request::Outcome::LocalError;
        }
        if (o != Request::Outcome::Ok) std::filesystem::remove(t.tempPath, ec);
    }
    // A text request that ends in an HTTP error keeps its body, so the caller can read what the
    // server said; failed pictures and oversized answers keep nothing.
    if (o != Request::Outcome::Ok && (t.image || o == Request::Outcome::ContentError)) r.body_.clear();
    r.outcome_ = o;
    r.error_ = o == Request::Outcome::LocalError && why.empty() ? "cannot write " + r.filePath_ : why;
    release(t);
}

void Transfers::finishEarly(Request& r, Request::Outcome o, const std::string& why) {
    auto* t = static_cast<Transfer*>(r.handle_);
    // A null handle_ means the request has no running transfer, so cancelling it again does
    // nothing.
    if (!t) return;
    r.body_.clear();
    settle(*t, o, why);
}

// Frees the transfer in a fixed order: the easy handle leaves the multi handle, is cleaned up, and
// only then is the header list it pointed to freed. A file is still open here only when the
// destructor calls, since settle closes it first; its partial temporary is deleted. Clearing
// handle_ tells a Request the caller still holds that nothing is running any more.
void Transfers::release(Transfer& t) {
    if (t.file) {
        std::fclose(t.file);
        std::error_code ec;
        std::filesystem::remove(t.tempPath, ec);
    }
    CURL* e = t.easy;
    curl_multi_remove_handle(multi_, e);
    curl_easy_cleanup(e);
    curl_slist_free_all(t.headers);
    t.request->handle_ = nullptr;
    running_.erase(e);  // destroys t
}

void Transfers::wait(double maxSeconds) {
    if (running_.empty()) return;
    // Seconds become rounded milliseconds, 0.25 giving 250; zero or less checks without waiting.
    // The wait can end early when a connection has something to do.
    int ms = maxSeconds <= 0 ? 0 : int(maxSeconds * 1000.0 + 0.5);
    int fds = 0;
    curl_multi_poll(multi_, nullptr, 0, ms, &fds);
    poll();
}

void Transfers::setOffline(bool off) {
    offline_ = off;
    if (off) {
        while (!running_.empty())
            finishEarly(*running_.begin()->second->request, Request::Outcome::NetworkError, "network is off");
    }
}

void Transfers::setServerDown(bool down) {
    serverDown_ = down;
    // The connections of a server that stops are dropped.
    if (down) {
        while (!running_.empty())
            finishEarly(*running_.begin()->second->request, Request::Outcome::NetworkError, "connection dropped");
    }
}

void Transfers::cancelAll() {
    while (!running_.empty()) finishEarly(*running_.begin()->second->request, Request::Outcome::Cancelled, "cancelled");
}

// ---- free functions ----

RequestPtr start(RequestOptions options) { return Transfers::get().start(std::move(options)); }

namespace {
RequestOptions getOptions(const std::string& url) {
    RequestOptions s;
    s.url = url;
    return s;
}
}  // namespace

RequestPtr getText(const std::string& url) { return start(getOptions(url)); }
RequestPtr getBytes(const std::string& url) { return start(getOptions(url)); }

RequestPtr getImage(const std::string& url) {
    RequestOptions s = getOptions(url);
    s.image = true;
    return start(std::move(s));
}

RequestPtr download(const std::string& url, const std::string& path) {
    RequestOptions s = getOptions(url);
    s.filePath = path;
    return start(std::move(s));
}

RequestPtr getJson(const std::string& url, std::vector<std::string> headers) {
    RequestOptions s = getOptions(url);
    s.headers = std::move(headers);
    s.headers.push_back("Accept: application/json");
    return start(std::move(s));
}

RequestPtr sendJson(Method method, const std::string& url, const nlohmann::json& body,
                    std::vector<std::string> headers) {
    RequestOptions s = getOptions(url);
    s.method = method;
    s.headers = std::move(headers);
    s.headers.push_back("Content-Type: application/json");
    s.headers.push_back("Accept: application/json");
    s.body = body.dump();
    return start(std::move(s));
}

// Counts open brackets without parsing, so deeply nested text can be refused before the parser
// recurses into it or builds anything. With maxDepth 2, [[1]] passes and [[[1]]] stops at the
// third bracket. Brackets inside strings don't count, and mismatched ones are left for the parser
// to reject.
bool withinJsonDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::string briefJson(const nlohmann::json& value, std::size_t maxChars) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > maxChars) text = text.substr(0, maxChars) + "...";
    return text;
}

bool parseJson(const Request& r, nlohmann::json& out) { return parseJsonText(r.text(), out); }

bool parseJsonText(std::string_view text, nlohmann::json& out) {
    // With exceptions off, a syntax error comes back as a discarded value; that and excessive
    // depth both set out to null and return false.
    if (withinJsonDepth(text)) out = nlohmann::json::parse(text, nullptr, false);
    if (!withinJsonDepth(text) || out.is_discarded()) {
        out = nullptr;
        return false;
    }
    return true;
}

void poll() { Transfers::get().poll(); }
int inFlight() { return Transfers::get().inFlight(); }
void waitForProgress(double maxSeconds) { Transfers::get().wait(maxSeconds); }
void setOffline(bool offline) { Transfers::get().setOffline(offline); }
bool isOffline() { return Transfers::get().offline(); }
void setServerDown(bool down) { Transfers::get().setServerDown(down); }
bool isServerDown() { return Transfers::get().serverDown(); }
void cancelAll() { Transfers::get().cancelAll(); }
// Size and time limits take effect for requests started afterwards. The picture limits are read
// when an answer completes, so they apply to running requests too.
void setLimits(const Limits& l) { Transfers::get().limits = l; }
const Limits& limits() { return Transfers::get().limits; }

}  // namespace ostrel::net
