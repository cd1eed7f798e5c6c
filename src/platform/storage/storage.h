#pragma once
// The storage bucket client: a reference is the bucket root plus child
// names; asking for a file's download address is asynchronous and fails for
// a file that does not exist.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace ostrel::storage {

class UrlTask {
public:
    explicit UrlTask(net::RequestPtr request) : request_(std::move(request)) {}
    bool isDone() const { return request_->isDone(); }
    bool isCompleted() const;  // done with an address
    bool isFaulted() const { return isDone() && !isCompleted(); }
    // The download address, once completed; empty otherwise.
    const std::string& url() const;
    // Why it faulted ("HTTP 404", a network error text, ...).
    std::string error() const;
    const net::Request& request() const { return *request_; }

private:
    net::RequestPtr request_;
    mutable bool parsed_ = false;
    mutable std::string url_;
};

using UrlTaskPtr = std::shared_ptr<UrlTask>;

class Reference {
public:
    // A name may hold several levels ("OstrelGame/DailyReward"); empty levels are dropped.
    Reference child(const std::string& name) const;
    Reference parent() const;
    std::string fullPath() const;  // "OstrelGame/DailyReward/bgr0.jpg"
    std::string name() const;      // last level
    UrlTaskPtr getDownloadUrl() const;

private:
    friend Reference root();
    friend Reference rootAt(const std::string&);
    std::string bucket_;
    std::vector<std::string> path_;
};

// The bucket of services::storageRoot().
Reference root();
// A bucket at another REST root (tests, hosted deployments).
Reference rootAt(const std::string& bucketRoot);

// "a/b c" -> "a%2Fb%20c": one path segment of a URL.
std::string encodeSegment(const std::string& text);

}  // namespace ostrel::storage
