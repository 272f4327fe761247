// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests: one thread per connection, one request per
// connection, routes by exact path. Handlers write raw bytes, so they can misbehave on purpose (stall,
// stream forever, redirect anywhere).
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testnet {

// One parsed request, as handlers receive it and last() returns it. The path has its query cut
// off, and headers is the raw head, request line included, without the blank line that ends it.
struct SeenRequest {
  std::string method, path, headers, body;
};

// Handlers run on their connection's own thread, so several can be active at once, while the test
// thread reads the counters. Everything they share except the atomic stop flag is guarded by mu_.
class LoopbackHttpServer {
 public:
  // Writes the whole response to fd; `stopping` turns true when the server shuts down.
  using Handler = std::function<void(int fd, const SeenRequest& req, const std::atomic<bool>& stopping)>;

  LoopbackHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port, so servers running side by side do not collide;
    // getsockname then reads back the number it chose.
    a.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 64) != 0)
      throw std::runtime_error("loopback server: bind/listen failed");
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, once the socket listens and port_ is known. The loop uses mu_ and conns_,
    // which are declared after acceptor_, so the thread cannot start in the initialiser list.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  // The acceptor is joined first: after that nobody polls listen_, so it can be closed, and no new
  // connection thread can be added to conns_.
  ~LoopbackHttpServer() {
    stopping_ = true;
    acceptor_.join();
    ::close(listen_);
    std::vector<std::thread> conns;
    {
      // Handle needs mu_ to find its route, so the threads are moved out under the lock and joined
      // after its release; joining while holding it could deadlock.
      std::lock_guard lk(mu_);
      conns.swap(conns_);
    }
    for (auto& t : conns) t.join();
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Registering a path again replaces its handler. A request that has already copied the old one
  // out still finishes with it.
  void Route(const std::string& path, Handler h) {
    std::lock_guard lk(mu_);
    routes_[path] = std::move(h);
  }
  // A fixed response with a Content-Length.
  void Serve(const std::string& path, int status, std::string body, std::string contentType = "text/plain",
             std::string extraHeaders = "") {
    // Captured by value, because the handler runs long after Serve returns. Each line in
    // extraHeaders must end in \r\n, since Content-Length is appended straight after it.
    Route(path, [=](int fd, const SeenRequest&, const std::atomic<bool>&) {
      SendAll(fd, Head(status, contentType, extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n") +
                      body);
    });
  }
  void Redirect(const std::string& path, const std::string& location) {
    Route(path, [=](int fd, const SeenRequest&, const std::atomic<bool>&) {
      SendAll(fd, "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    });
  }

  // Requests are counted before they are answered, with or without a route, so a client that has
  // its response will find the hit here.
  int hits(const std::string& path) const {
    std::lock_guard lk(mu_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  int totalHits() const {
    std::lock_guard lk(mu_);
    int n = 0;
    for (auto& [p, c] : hits_) n += c;
    return n;
  }
  // Returns a copy, as another connection may replace the stored request at any time; a path never
  // requested gives empty fields.
  SeenRequest last(const std::string& path) const {
    std::lock_guard lk(mu_);
    auto it = last_.find(path);
    return it == last_.end() ? SeenRequest{} : it->second;
  }

  static std::string Head(int status, const std::string& contentType, const std::string& extra = "") {
    const char* reason = status == 200   ? "OK"
                         : status == 404 ? "Not Found"
                         : status == 500 ? "Internal Server Error"
                                         : "X";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + contentType +
           "\r\nConnection: close\r\n" + extra + "\r\n";
  }
  // False once the peer has gone.
  static bool SendAll(int fd, std::string_view data) {
    // send may accept only part of the data: if it takes 4096 of 10000 bytes, the next round sends
    // the remaining 5904.
    while (!data.empty()) {
      // MSG_NOSIGNAL makes a write to a closed connection return an error; without it SIGPIPE
      // would end the test process.
      ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  // Sleeps up to ms, returning early (false) when the server stops or the peer closes.
  static bool Pause(int fd, int ms, const std::atomic<bool>& stopping) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (stopping) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 10) > 0) {
        char c;
        // Readable can mean data or end of stream. Peeking tells them apart, 0 meaning closed, and
        // leaves the bytes for a later read.
        if (::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return false;
      }
    }
    return !stopping;
  }

 private:
  void AcceptLoop() {
    while (!stopping_) {
      pollfd p{listen_, POLLIN, 0};
      // The timeout lets the loop look at stopping_ again even when no client connects; a plain
      // accept would block the destructor's join.
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard lk(mu_);
      conns_.emplace_back([this, fd] {
        Handle(fd);
        ::close(fd);
      });
    }
  }

  void Handle(int fd) {
    std::string in;
    char buf[4096];
    size_t headEnd;
    while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      // Shutdown, or more than 64 KiB without the end of a head, drops the connection with no
      // answer and no hit.
      if (stopping_ || in.size() > 65536) return;
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      in.append(buf, static_cast<size_t>(n));
    }
    SeenRequest req;
    std::string line = in.substr(0, in.find("\r\n"));
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
    // "/a?x=1" and the path "/a".
    size_t sp1 = line.find(' '), sp2 = line.find(' ', sp1 + 1);
    req.method = line.substr(0, sp1);
    std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    req.path = target.substr(0, target.find('?'));
    req.headers = in.substr(0, headEnd);
    size_t length = 0;
    // Just these two spellings are recognised; both are 16 characters long with the colon and
    // space, hence k + 16.
    for (const char* key : {"Content-Length: ", "content-length: "})
      if (size_t k = req.headers.find(key); k != std::string::npos) length = std::stoul(req.headers.substr(k + 16));
    // The read that completed the head may have brought some of the body too; the loop fetches the
    // rest.
    req.body = in.substr(headEnd + 4);
    while (req.body.size() < length && !stopping_) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.body.append(buf, static_cast<size_t>(n));
    }
    // The handler is copied under the lock but called without it, so one that stalls does not hold
    // up other requests or the counters.
    Handler h;
    {
      std::lock_guard lk(mu_);
      hits_[req.path]++;
      last_[req.path] = req;
      if (auto it = routes_.find(req.path); it != routes_.end()) h = it->second;
    }
    if (h)
      h(fd, req, stopping_);
    else
      SendAll(fd, Head(404, "text/plain", "Content-Length: 9\r\n") + "not found");
    ::shutdown(fd, SHUT_WR);
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mu_;
  std::vector<std::thread> conns_;
  std::map<std::string, Handler> routes_;
  std::map<std::string, int> hits_;
  std::map<std::string, SeenRequest> last_;
};

}  // namespace testnet
