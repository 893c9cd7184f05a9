#pragma once
#include <cstdint>
#include <exception>

namespace tolva::Vault {

// The one error of the key vault, its key stores and sealed files. It carries
// no message for people (the screens phrase it); `what()` names the case.
class VaultError : public std::exception {
 public:
  enum class Kind {
    keyStore,              // status: a key store status without a case of its own
    io,                    // code: errno of a failed file call
    locked,                // a keyed operation while no master key is loaded
    noMasterKey,           // the master key was read but none is stored
    masterKeyExists,       // a master key was saved while one is stored
    passcodeNotSet,        // the device has no owner authentication
    authenticationFailed,  // the owner cancelled or failed to authenticate
    cannotOpen,            // a box or frame failed authentication
    malformed,             // bytes that cannot be what they should be
    truncated,             // a sealed file or frame is cut short
    outOfRange,            // a negative offset or count
  };

  static VaultError keyStore(std::int32_t status) { return {Kind::keyStore, status}; }
  static VaultError io(std::int64_t code) { return {Kind::io, code}; }
  static VaultError locked() { return {Kind::locked, 0}; }
  static VaultError noMasterKey() { return {Kind::noMasterKey, 0}; }
  static VaultError masterKeyExists() { return {Kind::masterKeyExists, 0}; }
  static VaultError passcodeNotSet() { return {Kind::passcodeNotSet, 0}; }
  static VaultError authenticationFailed() { return {Kind::authenticationFailed, 0}; }
  static VaultError cannotOpen() { return {Kind::cannotOpen, 0}; }
  static VaultError malformed() { return {Kind::malformed, 0}; }
  static VaultError truncated() { return {Kind::truncated, 0}; }
  static VaultError outOfRange() { return {Kind::outOfRange, 0}; }

  Kind kind() const { return kind_; }
  // The key store status of keyStore, the error code of io; 0 otherwise.
  std::int64_t payload() const { return payload_; }

  bool operator==(const VaultError& other) const { return kind_ == other.kind_ && payload_ == other.payload_; }
  const char* what() const noexcept override;

 private:
  VaultError(Kind kind, std::int64_t payload) : kind_(kind), payload_(payload) {}

  Kind kind_;
  std::int64_t payload_;
};

}  // namespace tolva::Vault
