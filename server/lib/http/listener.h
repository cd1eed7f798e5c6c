#pragma once
// ostrel-server's HTTP/1.1 front: one thread a connection, so a slow client
// holds only its own thread and everyone else is answered meanwhile. Each
// request must arrive whole within the request time-out, a kept-alive
// connection is closed after the idle time-out, and the connections of one
// client address and of all clients together are capped.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "server/lib/http/request.h"
#include "server/lib/http/response.h"

namespace ostrel::server::http {

class Listener {
public:
    using Handler = std::function<void(const Request&, Response&)>;
    Listener(Limits limits, Handler handler);
    ~Listener();

    // Binds and listens; the port (the chosen one for port 0), or -1.
    int bind(const std::string& host, int port);
    // Accepts until stop(); returns once every connection has ended.
    void run();
    void stop();

    int openConnections() const;

private:
    void serve(int fd, const std::string& client);
    bool admit(const std::string& client);
    void release(int fd, const std::string& client);

    Limits limits_;
    Handler handler_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable allClosed_;
    std::map<std::string, int> perClient_;
    std::set<int> open_;
};

}  // namespace ostrel::server::http
