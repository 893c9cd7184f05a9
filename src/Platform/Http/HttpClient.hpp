#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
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
    // Trust these certificates (PEM) instead of the system's, for a local
    // test server with a certificate of its own.
    std::optional<std::filesystem::path> certificateAuthorities = std::nullopt;
  };

  // Receives the answer's status and each piece of its body as it arrives;
  // answering false ends the transfer (UrlError::cancelled).
  using BodySink = std::function<bool(long status, std::string_view piece)>;

  HttpClient() = default;
  explicit HttpClient(Options options) : options_(options) {}

  // Throws UrlError::badURL or unsupportedURL before anything is sent when the
  // address does not parse or is not allowed.
  HttpResponse send(const HttpRequest& request) const;

  // Sends a GET and hands the body to `sink` piece by piece, never holding it
  // whole, so files of any size pass through. `request.timeout` bounds the
  // time without progress (below 1 byte a second), not the whole transfer.
  // Answers the status. Throws as `send` does, UrlError::cancelled when `stop`
  // is requested or the sink answers false.
  long stream(const HttpRequest& request, const BodySink& sink, std::stop_token stop = {}) const;

 private:
  Options options_;
};

}  // namespace tolva::Platform
