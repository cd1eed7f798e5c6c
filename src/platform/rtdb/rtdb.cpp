/*
 * Turns node paths into REST requests and reads the answers back as JSON. A Reference builds the
 * address and starts the request; the Task wrapped around it parses the answer once, on the first
 * access after the request is done. Ordered queries take the same path, but their Task also splits
 * the value into children and sorts them here. The root address is shared by the whole process and
 * read each time an address is built, so changing it affects requests made later.
 */
#include "platform/rtdb/rtdb.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/net/url.h"
#include "platform/services/services.h"

namespace ostrel::rtdb {
namespace {

std::string& rootSetting() {
    static std::string r;
    return r;
}

// Rank of a value's type in the ordering. lessByValue relies on 3 meaning number and 4 meaning
// string; arrays and objects share 5.
int typeRank(const nlohmann::json& v) {
    if (v.is_null()) return 0;
    if (v.is_boolean()) return v.get<bool>() ? 2 : 1;
    if (v.is_number()) return 3;
    if (v.is_string()) return 4;
    return 5;
}

// The whole key must be a number that fits: "12a", an empty key or an overflowing one gives
// nullopt and is compared as text.
std::optional<long long> integerKey(const std::string& k) {
    long long v = 0;
    auto [p, ec] = std::from_chars(k.data(), k.data() + k.size(), v);
    if (ec != std::errc() || p != k.data() + k.size() || k.empty()) return std::nullopt;
    return v;
}

// Puts "9" before "10", and both before "a".
bool lessByKey(const std::string& a, const std::string& b) {
    auto ia = integerKey(a), ib = integerKey(b);
    if (ia && ib) return *ia < *ib;
    if (ia || ib) return bool(ia);
    return a < b;
}

const nlohmann::json& nullJson() {
    static const nlohmann::json n;
    return n;
}

}  // namespace

void setRootAddress(const std::string& url) { rootSetting() = url; }

std::string rootAddress() {
    std::string r = rootSetting().empty() ? services::databaseRoot() : rootSetting();
    if (r.empty() || r.back() != '/') r += '/';
    return r;
}

bool lessByValue(const Child& a, const Child& b) {
    int ra = typeRank(a.second), rb = typeRank(b.second);
    if (ra != rb) return ra < rb;
    // Equal values skip this line and the next, so they fall through to the key comparison.
    if (ra == 3 && a.second != b.second) return a.second.get<double>() < b.second.get<double>();
    if (ra == 4 && a.second != b.second) return a.second.get<std::string>() < b.second.get<std::string>();
    return lessByKey(a.first, b.first);
}

// ---- Reference ----

Reference root() { return Reference(); }

Reference Reference::child(const std::string& name) const {
    Reference r = *this;
    net::appendPathSegments(name, r.path_);
    return r;
}

std::string Reference::path() const {
    std::string p;
    for (const auto& s : path_) p += (p.empty() ? "" : "/") + s;
    return p;
}

std::string Reference::key() const { return path_.empty() ? std::string() : path_.back(); }

std::string Reference::url(const std::string& query) const {
    std::string u = rootAddress();
    // Levels are encoded one by one so the slashes between them survive: "a b" and "c" become
    // "a%20b/c.json".
    for (std::size_t i = 0; i < path_.size(); ++i) u += (i ? "/" : "") + net::encodeComponent(path_[i]);
    u += ".json";
    if (!query.empty()) u += "?" + query;
    return u;
}

TaskPtr Reference::get() const {
    // The header asks the server to send the node's ETag, which setIfUnchanged needs later.
    return std::make_shared<Task>(net::getJson(url(), {"X-Firebase-ETag: true"}));
}

Query Reference::orderByValue() const { return Query(*this); }

TaskPtr Reference::updateChildren(const nlohmann::json& children) const {
    return std::make_shared<Task>(net::sendJson(net::Method::Patch, url(), children));
}

TaskPtr Reference::setIfUnchanged(const nlohmann::json& value, const std::string& etag) const {
    return std::make_shared<Task>(net::sendJson(net::Method::Put, url(), value, {"If-Match: " + etag}));
}

Query Query::limitToLast(int n) const {
    Query q = *this;
    q.limit_ = n;
    return q;
}

TaskPtr Query::get() const {
    // The parameter must be a JSON string, so the quotes are part of it and get encoded too.
    std::string q = "orderBy=" + net::encodeComponent("\"$value\"");
    if (limit_ >= 0) q += "&limitToLast=" + std::to_string(limit_);
    // Task takes a negative limit to mean a plain read, so an unlimited query passes 0: children
    // are filled and sorted but not cut.
    return std::make_shared<Task>(net::getJson(ref_.url(q)), limit_ < 0 ? 0 : limit_);
}

// ---- Task ----

void Task::parse() const {
    // Returning before parsed_ is set lets a later call try again while the request is still
    // running.
    if (parsed_ || !request_->isDone()) return;
    parsed_ = true;
    etag_ = request_->header("ETag");
    // A 412 answer carries the current node, so its body is kept in value_ although valid_ stays
    // false.
    bool answered = request_->succeeded() || request_->status() == 412;
    if (!answered || !net::parseJson(*request_, value_)) return;
    valid_ = request_->succeeded();
    if (limit_ >= 0 && valid_) {
        if (value_.is_object()) {
            for (auto& [k, v] : value_.items()) children_.emplace_back(k, v);
        } else if (value_.is_array()) {
            // An object with small integer keys may come back as an array.
            for (std::size_t i = 0; i < value_.size(); ++i)
                if (!value_[i].is_null()) children_.emplace_back(std::to_string(i), value_[i]);
        }
        // The JSON object does not keep the order the server sent, so the order is rebuilt here.
        std::sort(children_.begin(), children_.end(), lessByValue);
        // Keeps the highest values: with a limit of 2 and five children, the first three are
        // erased.
        if (limit_ > 0 && children_.size() > std::size_t(limit_))
            children_.erase(children_.begin(), children_.end() - limit_);
    }
}

bool Task::isCompleted() const {
    parse();
    return valid_;
}

const nlohmann::json& Task::value() const {
    parse();
    return parsed_ ? value_ : nullJson();
}

const std::string& Task::etag() const {
    parse();
    return etag_;
}

const std::vector<Child>& Task::children() const {
    parse();
    return children_;
}

std::string Task::error() const {
    if (!isDone() || isCompleted()) return {};
    if (request_->succeeded()) return "answer is not JSON";
    if (!request_->text().empty() && request_->isHttpError()) return request_->error() + ": " + request_->text();
    return request_->error();
}

}  // namespace ostrel::rtdb
