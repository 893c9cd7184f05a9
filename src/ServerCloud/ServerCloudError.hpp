#pragma once
#include <stdexcept>
#include <string>

namespace tolva::ServerCloud {

// Why the cloud database server could not be used. `what()` names the case
// and, for the server's own failures, its message (which never holds the
// password).
class ServerCloudError : public std::runtime_error {
 public:
  enum class Kind {
    passwordMissing,  // the secret store holds no password for the account
    cannotConnect,    // the server cannot be reached, or refused the login
    requestFailed,    // the server refused or failed a request
  };

  ServerCloudError(Kind kind, const std::string& detail)
      : std::runtime_error(describe(kind, detail)), kind_(kind), detail_(detail) {}

  Kind kind() const { return kind_; }
  // The server's or the library's own message, without the case.
  const std::string& detail() const { return detail_; }

 private:
  static std::string describe(Kind kind, const std::string& detail) {
    const char* name = kind == Kind::passwordMissing ? "ServerCloudError.passwordMissing"
                       : kind == Kind::cannotConnect ? "ServerCloudError.cannotConnect"
                                                     : "ServerCloudError.requestFailed";
    return detail.empty() ? name : std::string(name) + ": " + detail;
  }
  Kind kind_;
  std::string detail_;
};

}  // namespace tolva::ServerCloud
