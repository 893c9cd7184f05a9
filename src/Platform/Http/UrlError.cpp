#include "Platform/Http/UrlError.hpp"

#include <string>

namespace tolva::Platform {

namespace {
struct UrlErrorCategory : std::error_category {
  const char* name() const noexcept override { return "url"; }
  std::string message(int code) const override {
    switch (static_cast<UrlError>(code)) {
      case UrlError::cancelled: return "cancelled";
      case UrlError::badURL: return "bad address";
      case UrlError::unsupportedURL: return "unsupported address";
      case UrlError::timedOut: return "timed out";
      case UrlError::cannotFindHost: return "cannot find host";
      case UrlError::cannotConnectToHost: return "cannot connect to host";
      case UrlError::networkConnectionLost: return "network connection lost";
      case UrlError::notConnectedToInternet: return "not connected to the internet";
      case UrlError::secureConnectionFailed: return "secure connection failed";
      case UrlError::dataNotAllowed: return "data not allowed";
      default: return "transfer failed";
    }
  }
};
}  // namespace

const std::error_category& urlErrorCategory() {
  static const UrlErrorCategory category;
  return category;
}

}  // namespace tolva::Platform
