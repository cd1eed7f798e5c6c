#pragma once
// One HTTP request in flight or finished. Requests are started by the
// functions of http.h and advanced by net::poll(), once a frame on the game
// thread; callers hold the shared_ptr and wait until isDone().
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace ostrel::net {

class Request {
public:
    enum class Outcome {
        Pending,
        Ok,            // a 2xx answer, body complete
        HttpError,     // the server answered with a status outside 2xx
        NetworkError,  // no usable answer: refused, timed out, offline, bad protocol
        ContentError,  // the answer broke a limit (size, image dimensions)
        LocalError,    // the target file could not be written
        Cancelled,
    };

    bool isDone() const { return outcome_ != Outcome::Pending; }
    bool succeeded() const { return outcome_ == Outcome::Ok; }
    bool failed() const { return isDone() && !succeeded(); }
    bool isNetworkError() const { return outcome_ == Outcome::NetworkError || outcome_ == Outcome::Cancelled; }
    bool isHttpError() const { return outcome_ == Outcome::HttpError; }
    bool isContentError() const { return outcome_ == Outcome::ContentError; }
    bool isCancelled() const { return outcome_ == Outcome::Cancelled; }
    Outcome outcome() const { return outcome_; }

    long status() const { return status_; }           // 0 until an answer arrived
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    const std::string& text() const { return body_; }  // empty for file downloads
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    // Response header by name (any case); empty when absent.
    std::string header(const std::string& name) const;
    // For file downloads: where the file lands once whole.
    const std::string& filePath() const { return filePath_; }
    std::size_t receivedBytes() const { return received_; }

    // Stops the request; it finishes at once as Cancelled (a network error).
    void cancel();

    // A request already answered with this status, body and headers, for
    // checking what the parsers of answers make of any bytes (fuzzing, tests).
    static std::shared_ptr<Request> answered(long status, std::string body,
                                             std::map<std::string, std::string> lowerCaseHeaders = {});

private:
    friend class Transfers;
    std::string url_;
    std::string filePath_;
    std::string body_;
    std::map<std::string, std::string> headers_;  // lower-case names
    std::string error_;
    long status_ = 0;
    std::size_t received_ = 0;
    Outcome outcome_ = Outcome::Pending;
    void* handle_ = nullptr;  // the transfer while it runs
};

}  // namespace ostrel::net
