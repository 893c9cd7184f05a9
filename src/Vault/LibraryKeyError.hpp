#pragma once
#include <exception>

namespace tolva::Vault {

// Why a library key store refused: a different library key is stored, and a
// store never replaces one library key by another (delete it first).
class LibraryKeyError : public std::exception {
 public:
  enum class Kind { anotherKeyExists };

  static LibraryKeyError anotherKeyExists() { return LibraryKeyError(Kind::anotherKeyExists); }

  Kind kind() const { return kind_; }
  bool operator==(const LibraryKeyError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override { return "LibraryKeyError.anotherKeyExists"; }

 private:
  explicit LibraryKeyError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::Vault
