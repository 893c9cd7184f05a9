#pragma once
#include <cstdint>
#include <exception>

namespace tolva::Vault {

// Why a typed text is not a recovery key. No message for people; `what()`
// names the case.
class RecoveryKeyError : public std::exception {
 public:
  enum class Kind {
    wrongLength,       // payload: how many key symbols were found
    invalidCharacter,  // payload: 1-based place among the characters that count
    mistyped,          // 32 symbols whose checksum does not match
  };

  static RecoveryKeyError wrongLength(std::int64_t symbols) { return {Kind::wrongLength, symbols}; }
  static RecoveryKeyError invalidCharacter(std::int64_t position) { return {Kind::invalidCharacter, position}; }
  static RecoveryKeyError mistyped() { return {Kind::mistyped, 0}; }

  Kind kind() const { return kind_; }
  std::int64_t payload() const { return payload_; }
  bool operator==(const RecoveryKeyError& other) const { return kind_ == other.kind_ && payload_ == other.payload_; }
  const char* what() const noexcept override;

 private:
  RecoveryKeyError(Kind kind, std::int64_t payload) : kind_(kind), payload_(payload) {}
  Kind kind_;
  std::int64_t payload_;
};

}  // namespace tolva::Vault
