#pragma once
#include <exception>

namespace tolva::Vault {

// Why a pairing code was refused. No message for people; `what()` names the case.
class PairingError : public std::exception {
 public:
  enum class Kind { unreadable, expired, alreadyUsed, notForThisRequest };

  static PairingError unreadable() { return PairingError(Kind::unreadable); }
  static PairingError expired() { return PairingError(Kind::expired); }
  static PairingError alreadyUsed() { return PairingError(Kind::alreadyUsed); }
  static PairingError notForThisRequest() { return PairingError(Kind::notForThisRequest); }

  Kind kind() const { return kind_; }
  bool operator==(const PairingError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override;

 private:
  explicit PairingError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::Vault
