#pragma once
// The realtime database client, over the database's REST interface:
// read a node, query its children ordered by value, update several children
// at once, and a conditional write (ETag / If-Match) for read-modify-write.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/http.h"

namespace ostrel::rtdb {

// Root address of the database ("http://host/db/"); until set, the
// database root of services.
void setRootAddress(const std::string& url);
std::string rootAddress();

using Child = std::pair<std::string, nlohmann::json>;

class Task {
public:
    explicit Task(net::RequestPtr request, int limit = -1) : request_(std::move(request)), limit_(limit) {}

    bool isDone() const { return request_->isDone(); }
    bool isCompleted() const;  // done and accepted
    bool isFaulted() const { return isDone() && !isCompleted(); }
    // A write the server took (2xx), without reading what it answered.
    bool isAccepted() const { return isDone() && request_->succeeded(); }
    // A conditional write refused because the node changed; value() and
    // etag() then hold the node as it is now.
    bool isConflict() const { return isDone() && request_->status() == 412; }

    // Reads: the node's value (null when it does not exist). Writes: the
    // value the server answered with.
    const nlohmann::json& value() const;
    const std::string& etag() const;
    // Ordered queries: the children, lowest value first.
    const std::vector<Child>& children() const;
    std::string error() const;
    const net::Request& request() const { return *request_; }

private:
    void parse() const;
    net::RequestPtr request_;
    int limit_;
    mutable bool parsed_ = false;
    mutable bool valid_ = false;
    mutable nlohmann::json value_;
    mutable std::string etag_;
    mutable std::vector<Child> children_;
};

using TaskPtr = std::shared_ptr<Task>;

class Query;

class Reference {
public:
    // A name may hold several levels ("Ostrel_Voting/Best_MV").
    Reference child(const std::string& name) const;
    std::string path() const;  // "Ostrel_Voting/Best_MV"
    std::string key() const;   // last level

    TaskPtr get() const;
    Query orderByValue() const;
    // PATCH: the given children are created or replaced, the others kept.
    TaskPtr updateChildren(const nlohmann::json& children) const;
    // PUT with If-Match: replaces the node only if its ETag is still `etag`.
    TaskPtr setIfUnchanged(const nlohmann::json& value, const std::string& etag) const;

    std::string url(const std::string& query = {}) const;

private:
    friend Reference root();
    std::vector<std::string> path_;
};

class Query {
public:
    explicit Query(Reference ref) : ref_(std::move(ref)) {}
    Query limitToLast(int n) const;
    TaskPtr get() const;

private:
    Reference ref_;
    int limit_ = -1;
};

Reference root();

// Firebase's order by value: null, false, true, numbers, strings, objects;
// ties broken by key (integer keys numerically, before other keys).
bool lessByValue(const Child& a, const Child& b);

}  // namespace ostrel::rtdb
