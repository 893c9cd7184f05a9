#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: answers every request with
// the status it is told and keeps what it received. Stops when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method, path, headers, body;
  };

  explicit LoopbackHttpServer(int status = 200) : status_(status) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
      throw std::runtime_error("cannot listen on loopback");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void setStatus(int status) { status_ = status; }
  std::vector<Request> requests() {
    std::lock_guard guard(lock_);
    return requests_;
  }

 private:
  void serve() {
    while (!stopping_) {
      pollfd ready{listener_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      handle(connection);
      ::close(connection);
    }
  }

  void handle(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    request.headers = data.substr(0, headerEnd);
    const auto firstSpace = request.headers.find(' ');
    request.method = request.headers.substr(0, firstSpace);
    request.path = request.headers.substr(firstSpace + 1, request.headers.find(' ', firstSpace + 1) - firstSpace - 1);
    std::size_t bodyLength = 0;
    for (const char* name : {"Content-Length: ", "content-length: "})
      if (const auto at = request.headers.find(name); at != std::string::npos)
        bodyLength = std::stoul(request.headers.substr(at + std::string(name).size()));
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < bodyLength) {
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.body.append(buffer, static_cast<std::size_t>(n));
    }
    {
      std::lock_guard guard(lock_);
      requests_.push_back(request);
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(status_.load()) + " Answer\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> status_;
  std::atomic<bool> stopping_{false};
  std::mutex lock_;
  std::vector<Request> requests_;
  std::thread thread_;
};
