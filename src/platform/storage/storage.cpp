/*
 * Names files in a storage bucket and looks up their download addresses. A Reference is a value
 * holding the bucket root and the path levels; child and parent return changed copies.
 * getDownloadUrl starts a request, and its UrlTask reads the address out of the answer on first
 * access once that is done.
 */
#include "platform/storage/storage.h"

#include "platform/net/url.h"
#include "platform/services/services.h"

namespace ostrel::storage {

std::string encodeSegment(const std::string& text) { return net::encodeComponent(text); }

Reference root() { return rootAt(services::storageRoot()); }

Reference rootAt(const std::string& bucketRoot) {
    Reference r;
    r.bucket_ = bucketRoot;
    // getDownloadUrl appends "o/" directly, so the root has to end in a slash.
    if (r.bucket_.empty() || r.bucket_.back() != '/') r.bucket_ += '/';
    return r;
}

Reference Reference::child(const std::string& name) const {
    Reference r = *this;
    net::appendPathSegments(name, r.path_);
    return r;
}

Reference Reference::parent() const {
    Reference r = *this;
    // The parent of the bucket root is the root itself.
    if (!r.path_.empty()) r.path_.pop_back();
    return r;
}

std::string Reference::fullPath() const {
    std::string p;
    for (const auto& s : path_) p += (p.empty() ? "" : "/") + s;
    return p;
}

std::string Reference::name() const { return path_.empty() ? std::string() : path_.back(); }

// The path is encoded as a single segment: "a/b.jpg" is requested as "o/a%2Fb.jpg".
UrlTaskPtr Reference::getDownloadUrl() const {
    // GET <root>o/<encoded path> answers with the object's metadata,
    // among it the address that serves its bytes.
    return std::make_shared<UrlTask>(net::getJson(bucket_ + "o/" + encodeSegment(fullPath())));
}

// Goes through url() so that the answer is parsed before the check.
bool UrlTask::isCompleted() const { return !url().empty(); }

const std::string& UrlTask::url() const {
    if (!parsed_ && request_->isDone()) {
        parsed_ = true;
        nlohmann::json j;
        if (request_->succeeded() && net::parseJson(*request_, j) && j.is_object()) {
            auto it = j.find("downloadUrl");
            if (it != j.end() && it->is_string()) url_ = it->get<std::string>();
        }
    }
    return url_;
}

std::string UrlTask::error() const {
    if (!isDone() || isCompleted()) return {};
    if (request_->succeeded()) return "no download address in the answer";
    return request_->error();
}

}  // namespace ostrel::storage
