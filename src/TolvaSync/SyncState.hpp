#pragma once
// Whether and how the library is being synced, what can change that, and
// what the engine does about a change.
#include "TolvaSync/CloudEvent.hpp"

#include <optional>

namespace tolva::TolvaSync {

enum class SyncState {
  off,               // sync is not running on this device
  active,            // changes are fetched, applied and sent
  storageFull,       // sending goes on after a full cloud; a success returns to active
  signedOut,         // no cloud account is signed in
  differentAccount,  // the signed-in account is not the library's; waits for the user
  unavailable,       // the cloud reported itself unavailable
  keyMissing,        // the library key is not on this device
};

constexpr bool isSyncing(SyncState state) { return state == SyncState::active || state == SyncState::storageFull; }

struct SyncSignal {
  enum class Kind {
    signedIn,  // with `sameAccount`: none when no fingerprint is stored or it does not read
    zoneDeleted,  // with `reason` and `libraryKeyPresent`
    turnedOn,
    turnedOff,
    signedOut,
    switchedAccount,
    storageFull,
    sendSucceeded,
    becameUnavailable,
    becameAvailable,
    libraryKeyMissing,
    libraryKeyArrived,
    choseToKeepWithoutSync,
    choseToMoveLibrary,
  };
  Kind kind = Kind::turnedOff;
  std::optional<bool> sameAccount;
  ZoneDeletionReason reason = ZoneDeletionReason::deleted;
  bool libraryKeyPresent = false;

  static SyncSignal signedIn(std::optional<bool> sameAccount) {
    return {Kind::signedIn, sameAccount, ZoneDeletionReason::deleted, false};
  }
  static SyncSignal zoneDeleted(ZoneDeletionReason reason, bool libraryKeyPresent) {
    return {Kind::zoneDeleted, std::nullopt, reason, libraryKeyPresent};
  }
  static SyncSignal plain(Kind kind) { return {kind, std::nullopt, ZoneDeletionReason::deleted, false}; }
  bool operator==(const SyncSignal&) const = default;
};

enum class SyncAction {
  rememberAccount,      // store the reported account as the library's
  resume,               // tell the cloud database that local changes wait
  uploadEverything,     // forget what the cloud holds and queue everything again
  restartDatabase,      // start the cloud database afresh and tell it changes wait
  turnOffKeepingLocal,  // disable sync, keep the local library, stop the cloud database
  eraseSyncedCopies,    // erase the synced library here and stop the cloud database
  watchForKeyRemoval,   // remember when the zone deletion was seen
  retryHeld,            // apply again with nothing new
};

}  // namespace tolva::TolvaSync
