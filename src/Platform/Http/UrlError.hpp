#pragma once
#include <system_error>

namespace tolva::Platform {

// Failures of a transfer itself (not of the answer), as codes of their own
// category so that diagnostics can tell the network apart from the files.
enum class UrlError {
  cancelled = -999,
  badURL = -1000,
  unsupportedURL = -1002,
  timedOut = -1001,
  cannotFindHost = -1003,
  cannotConnectToHost = -1004,
  networkConnectionLost = -1005,
  notConnectedToInternet = -1009,
  secureConnectionFailed = -1200,
  dataNotAllowed = -1020,
  unknown = -1,
};

const std::error_category& urlErrorCategory();
inline std::error_code make_error_code(UrlError e) { return {static_cast<int>(e), urlErrorCategory()}; }

}  // namespace tolva::Platform

template <>
struct std::is_error_code_enum<tolva::Platform::UrlError> : std::true_type {};
