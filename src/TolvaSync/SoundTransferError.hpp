#pragma once
#include <exception>

namespace tolva::TolvaSync {

// The failures of sound transfer, as every sound database reports them.
class SoundTransferError : public std::exception {
 public:
  enum class Kind {
    storageFull,  // the cloud has no room for the part
    notFound,     // the part is not in the cloud
    interrupted,  // the transfer was cut off, or anything unclassified
    unavailable,  // the cloud cannot be used now
    damaged,      // a downloaded part kept failing its size and digest check
    missingFile,  // the local file of a part to upload does not exist
  };

  static SoundTransferError of(Kind kind) { return SoundTransferError(kind); }

  Kind kind() const { return kind_; }
  bool operator==(const SoundTransferError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override {
    switch (kind_) {
      case Kind::storageFull: return "SoundTransferError.storageFull";
      case Kind::notFound: return "SoundTransferError.notFound";
      case Kind::interrupted: return "SoundTransferError.interrupted";
      case Kind::unavailable: return "SoundTransferError.unavailable";
      case Kind::damaged: return "SoundTransferError.damaged";
      case Kind::missingFile: return "SoundTransferError.missingFile";
    }
    return "SoundTransferError";
  }

 private:
  explicit SoundTransferError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::TolvaSync
