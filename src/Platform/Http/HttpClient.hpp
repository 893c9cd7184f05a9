#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace tolva::Platform {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::seconds timeout{60};
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

// Requests over HTTPS with the peer's certificate checked, redirects
// followed only to HTTPS. Plain HTTP is allowed only to this machine and only
// when the options say so (local test servers). Any status is an answer;
// failures of the transfer itself throw std::system_error with a UrlError.
// Safe from any thread: every request uses a connection of its own.
class HttpClient {
 public:
  struct Options {
    bool allowLoopbackHTTP = false;
  };

  HttpClient() = default;
  explicit HttpClient(Options options) : options_(options) {}

  // Throws UrlError::badURL or unsupportedURL before anything is sent when the
  // address does not parse or is not allowed.
  HttpResponse send(const HttpRequest& request) const;

 private:
  Options options_;
};

}  // namespace tolva::Platform
