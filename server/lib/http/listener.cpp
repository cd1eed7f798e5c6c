/*
 * Accepts TCP connections and serves HTTP on them, one detached thread for each admitted
 * connection. bind opens the socket, run accepts until stop is called, and serve reads requests,
 * calls the handler and sends the answers. The mutex guards the per-client counts and the set of
 * open sockets, which admit, run and release keep in step. On stopping, run shuts the open sockets
 * down and waits until the threads have released them. Socket waits run against deadlines, so a
 * slow peer cannot hold a thread for good.
 */
#include "server/lib/http/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace ostrel::server::http {
namespace {

using Clock = std::chrono::steady_clock;

// A deadline already past gives 0 and not a negative number, which poll would take as "wait for
// ever".
int millisUntil(Clock::time_point t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    return ms < 0 ? 0 : int(ms);
}

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Waits for `events` on fd until the deadline; false on time-out or error.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    while (true) {
        // The time left is worked out again on each turn, so a signal does not lengthen the wait.
        // An error or hang-up on the socket also makes poll return above 0; the caller's next send
        // or recv then reports it.
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, millisUntil(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

// The deadline covers the whole text, not each piece. MSG_NOSIGNAL turns a write to a closed peer
// into an error; otherwise SIGPIPE could end the process.
bool sendAll(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            bytes.remove_prefix(std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline)) continue;
        return false;
    }
    return true;
}

// Reads what is there (at most 64 KiB) once fd is readable before the deadline.
enum class Read { Data, Closed, TimedOut };
// Tries recv first and polls only when nothing is there, so waiting bytes are taken even if the
// deadline has just passed. Socket errors other than EINTR and "would block" count as Closed.
Read readSome(int fd, std::string& into, Clock::time_point deadline) {
    char buf[65536];
    while (true) {
        ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) {
            into.append(buf, std::size_t(n));
            return Read::Data;
        }
        if (n == 0) return Read::Closed;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Read::Closed;
        if (!waitFor(fd, POLLIN, deadline)) return Read::TimedOut;
    }
}

// The port is left out, so connections from one address count together towards the client limit.
std::string peerAddress(const sockaddr_storage& a) {
    char host[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, host, sizeof host);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, host, sizeof host);
    return host;
}

}  // namespace

Listener::Listener(Limits limits, Handler handler) : limits_(limits), handler_(std::move(handler)) {
    // Without the pipe, run still notices stop when its one-second poll ends.
    if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) wakeFds_[0] = wakeFds_[1] = -1;
}

// run must have returned before this, because it and its connection threads use these members.
Listener::~Listener() {
    stop();
    if (listenFd_ >= 0) ::close(listenFd_);
    for (int fd : wakeFds_)
        if (fd >= 0) ::close(fd);
}

// Takes the first address of the host that can be bound and listened on. Returns the port in use,
// or -1 if none worked.
int Listener::bind(const std::string& host, int port) {
    addrinfo hints{}, *found = nullptr;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) return -1;
    listenFd_ = fd;
    // Read back from the socket because port 0 lets the system choose one.
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    if (bound.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in&>(bound).sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6&>(bound).sin6_port);
}

// Counts the connection when it returns true, and release must then undo that once. With a client
// limit of 8, the ninth connection from one address is refused.
bool Listener::admit(const std::string& client) {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [k, n] : perClient_) total += n;
    int& mine = perClient_[client];
    if (total >= limits_.maxConnections || mine >= limits_.maxConnectionsPerClient) {
        // The lookup above created an entry of 0 for a new client; it is removed so refused
        // clients do not fill the map.
        if (mine == 0) perClient_.erase(client);
        return false;
    }
    ++mine;
    return true;
}

void Listener::release(int fd, const std::string& client) {
    // Closed under the lock, so the number is not handed out again while
    // the set still holds it.
    std::lock_guard lock(mutex_);
    ::close(fd);
    open_.erase(fd);
    if (--perClient_[client] <= 0) perClient_.erase(client);
    // run may be waiting for this when it stops.
    if (open_.empty()) allClosed_.notify_all();
}

int Listener::openConnections() const {
    std::lock_guard lock(mutex_);
    return int(open_.size());
}

void Listener::run() {
    while (!stopping_ && listenFd_ >= 0) {
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        // The wake pipe is polled only if it was opened. The one-second limit makes the loop look
        // at stopping_ again even when nothing arrives.
        int n = ::poll(p, wakeFds_[0] >= 0 ? 2 : 1, 1000);
        if (stopping_) break;
        if (n <= 0 || !(p[0].revents & POLLIN)) continue;
        sockaddr_storage peer{};
        socklen_t len = sizeof peer;
        int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: give the connections time to end.
            if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::string client = peerAddress(peer);
        // The refusal is sent from the accept loop itself, so it gets only a tenth of a second, or
        // one slow peer would hold up new connections.
        if (!admit(client)) {
            sendAll(fd, refusal(503, "too many connections"), after(0.1));
            ::close(fd);
            continue;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        {
            // Entered before the thread starts, so release finds the socket there and a shutdown
            // in run cannot miss it.
            std::lock_guard lock(mutex_);
            open_.insert(fd);
        }
        std::thread([this, fd, client] { serve(fd, client); }).detach();
    }
    // Wake every connection and wait until all have ended.
    std::unique_lock lock(mutex_);
    // Shut down but not closed: a blocked read ends at once, while closing stays with the thread
    // that owns the descriptor.
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    allClosed_.wait(lock, [this] { return open_.empty(); });
}

void Listener::stop() {
    // Only the first call writes to the pipe; later ones, such as the destructor's, return here.
    if (stopping_.exchange(true)) return;
    if (wakeFds_[1] >= 0) (void)!::write(wakeFds_[1], "x", 1);
}

// Runs one connection to its end. Each way out must call release once, or run would wait for ever
// for the set to empty.
void Listener::serve(int fd, const std::string& client) {
    std::string in;
    while (!stopping_) {
        // The next request: it may wait the idle time to begin, then must
        // arrive whole within the request time-out.
        auto deadline = in.empty() ? after(limits_.idleTimeout) : after(limits_.requestTimeout);
        // Bytes left from the previous read are the start of a pipelined request, so the request
        // time-out applies from here.
        bool begun = !in.empty();
        Request req;
        HeadResult head;
        while (true) {
            head = parseRequestHead(in, limits_, req);
            if (head.status != HeadResult::Status::Incomplete) break;
            Read r = readSome(fd, in, deadline);
            if (r == Read::Closed || stopping_) return release(fd, client);
            if (r == Read::TimedOut) {
                // A connection that was merely idle is closed without an answer; 408 is for a
                // request that had started.
                if (begun) sendAll(fd, refusal(408, "the request took too long"), after(1));
                return release(fd, client);
            }
            if (!begun) {
                begun = true;
                // Set once, at the first bytes, so sending a byte now and then does not buy more
                // time. The body below must meet the same deadline.
                deadline = after(limits_.requestTimeout);
            }
        }
        if (head.status == HeadResult::Status::Refused) {
            sendAll(fd, refusal(head.refusal, head.why), after(1));
            return release(fd, client);
        }
        while (in.size() < head.headBytes + head.bodyBytes) {
            Read r = readSome(fd, in, deadline);
            if (r == Read::Closed || stopping_) return release(fd, client);
            if (r == Read::TimedOut) {
                sendAll(fd, refusal(408, "the request took too long"), after(1));
                return release(fd, client);
            }
        }
        req.body = in.substr(head.headBytes, head.bodyBytes);
        // With a head of 200 bytes, a body of 50 and 300 in the buffer, 50 remain and begin the
        // next request.
        in.erase(0, head.headBytes + head.bodyBytes);

        Response res;
        try {
            // Called from many connection threads at once, so the handler must guard whatever it
            // shares. An exception leaving a detached thread would end the process, hence the
            // catch below.
            handler_(req, res);
        } catch (...) {
            // Drops whatever the handler had filled in before it threw.
            res = Response{};
            res.set(500, "application/json", "{\"error\":\"internal error\"}");
        }
        bool keep = req.keepAlive() && !res.close && !stopping_;
        // A failed or late send may have left half an answer on the wire, so the connection cannot
        // be used again.
        if (!sendAll(fd, serialize(req, res, keep), after(limits_.writeTimeout)) || !keep) return release(fd, client);
    }
    release(fd, client);
}

}  // namespace ostrel::server::http
