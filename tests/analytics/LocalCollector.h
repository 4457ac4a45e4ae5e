#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

// A collector on 127.0.0.1 for the tests, on a port of its own, answering one request per
// connection as its mode says: taking the batch ({"accepted": N}), failing with 500, answering
// a page that is not an answer, or never answering at all. Every wait is bounded, and it stops
// within a tenth of a second of being destroyed.
class LocalCollector {
 public:
  enum class Mode { Take, Fail, Garbage, Silent };

  explicit LocalCollector(Mode mode) : mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("the test's collector cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    server_ = std::thread([this] { Serve(); });
  }
  LocalCollector(const LocalCollector&) = delete;
  LocalCollector& operator=(const LocalCollector&) = delete;
  ~LocalCollector() {
    stop_ = true;
    server_.join();
    ::close(listener_);
  }

  // A port on 127.0.0.1 where nothing listens: a connection there is refused.
  static int ClosedPort() {
    LocalCollector probe(Mode::Silent);
    return probe.port_;
  }
  static std::string Url(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/e"; }

  std::string url() const { return Url(port_); }
  void SetMode(Mode mode) { mode_ = mode; }
  // The requests received (head and body), oldest first.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  static constexpr int kPollMs = 20;

  void Serve() {
    while (!stop_) {
      pollfd wait{listener_, POLLIN, 0};
      if (::poll(&wait, 1, kPollMs) <= 0) continue;
      int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      Answer(connection);
      ::close(connection);
    }
  }

  // Reads one request (head, then as many body bytes as Content-Length says), for at most two
  // seconds, and answers it.
  void Answer(int connection) {
    std::string request;
    size_t bodyStart = std::string::npos, length = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!stop_ && std::chrono::steady_clock::now() < deadline &&
           (bodyStart == std::string::npos || request.size() < bodyStart + length)) {
      pollfd wait{connection, POLLIN, 0};
      if (::poll(&wait, 1, kPollMs) <= 0) continue;
      char bytes[4096];
      ssize_t n = ::read(connection, bytes, sizeof bytes);
      if (n <= 0) return;
      request.append(bytes, static_cast<size_t>(n));
      if (bodyStart == std::string::npos &&
          (bodyStart = request.find("\r\n\r\n")) != request.npos) {
        bodyStart += 4;
        size_t at = request.find("Content-Length: ");
        if (at < bodyStart) length = std::stoul(request.substr(at + 16));
      }
    }
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    Mode mode = mode_;
    if (mode == Mode::Silent) {
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
      return;
    }
    std::string status = "200 OK", body = "<html><body>Welcome!</body></html>";
    if (mode == Mode::Fail) {
      status = "500 Internal Server Error";
    } else if (mode == Mode::Take && bodyStart != std::string::npos) {
      auto batch = nlohmann::json::parse(request.substr(bodyStart), nullptr, false);
      size_t events = batch.is_object() && batch.contains("events") ? batch["events"].size() : 0;
      body = nlohmann::json{{"accepted", events}}.dump();
    }
    std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    [[maybe_unused]] ssize_t written = ::write(connection, answer.data(), answer.size());
  }

  std::atomic<Mode> mode_;
  std::atomic<bool> stop_ = false;
  int listener_ = -1;
  int port_ = 0;
  std::thread server_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};
