#pragma once
#include <exception>

namespace tolva::Records {

// The errors of the sync bookkeeping. No message for people; `what()` names
// the case.
class SyncError : public std::exception {
 public:
  enum class Kind {
    notEnabled,         // sync is off, or no record key is stored
    libraryKeyMissing,  // a record needs the library key and this device has none
    wrongLibraryKey,    // an offered library key is not the library's
  };

  static SyncError notEnabled() { return SyncError(Kind::notEnabled); }
  static SyncError libraryKeyMissing() { return SyncError(Kind::libraryKeyMissing); }
  static SyncError wrongLibraryKey() { return SyncError(Kind::wrongLibraryKey); }

  Kind kind() const { return kind_; }
  bool operator==(const SyncError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override;

 private:
  explicit SyncError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::Records
