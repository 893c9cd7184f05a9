#pragma once
#include <stdexcept>
#include <string>

namespace tolva::SyncAccount {

// Why signing in or out did not happen. `what()` is one line for the user;
// it never holds the password.
class SyncAccountError : public std::runtime_error {
 public:
  enum class Kind {
    certificateMissing,  // the named root certificate, or else the system's, is not a file
    loginRefused,        // the server cannot be reached or refused the login
    notAnAccount,        // the role logs in but may not use the sync tables
    keyringFailed,       // the Secret Service did not keep or drop the password
  };

  SyncAccountError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace tolva::SyncAccount
