#pragma once
#include <cstdint>

namespace tolva::TolvaSync {

// The one thing the sync engine asks the user to act on.
struct SyncProblem {
  enum class Kind { storageFull, signedOut, differentAccount, libraryKeyMissing };
  Kind kind = Kind::signedOut;
  // storageFull only: synced recordings whose sound exists only on this device.
  std::int64_t recordingsOnThisDeviceOnly = 0;

  static SyncProblem storageFull(std::int64_t count) { return {Kind::storageFull, count}; }
  static SyncProblem plain(Kind kind) { return {kind, 0}; }
  bool operator==(const SyncProblem&) const = default;
};

}  // namespace tolva::TolvaSync
