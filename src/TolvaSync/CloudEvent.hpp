#pragma once
// The values that cross the boundary between the sync engine and a cloud
// database: what the cloud reports, and why it refused a record.
#include "Records/SealedSyncRecord.hpp"

#include <string>
#include <variant>
#include <vector>

namespace tolva::TolvaSync {

using Records::Bytes;
using Records::SealedSyncRecord;
using Records::SyncBatch;
using Records::SyncRecordReference;

struct CloudAccountChange {
  enum class Kind { signedIn, switched, signedOut };
  Kind kind = Kind::signedOut;
  std::string account;  // the signed-in or new account's opaque identifier; empty for signedOut

  static CloudAccountChange signedIn(std::string account) { return {Kind::signedIn, std::move(account)}; }
  static CloudAccountChange switched(std::string to) { return {Kind::switched, std::move(to)}; }
  static CloudAccountChange signedOut() { return {Kind::signedOut, {}}; }
  bool operator==(const CloudAccountChange&) const = default;
};

// Why the library zone is gone: deleted by a device, its data removed by the
// user, or the account's encrypted data reset.
enum class ZoneDeletionReason { deleted, purged, encryptedDataReset };

// One refused record save.
struct CloudSendFailure {
  enum class Kind { changedOnServer, gone, storageFull, other };
  Kind kind = Kind::other;
  // The refused record; for changedOnServer the cloud's current version's reference.
  SyncRecordReference reference;
  // changedOnServer only: the cloud's current version.
  std::optional<SealedSyncRecord> serverRecord;

  static CloudSendFailure changedOnServer(SealedSyncRecord current) {
    SyncRecordReference reference{current.type, current.name};
    return {Kind::changedOnServer, std::move(reference), std::move(current)};
  }
  static CloudSendFailure gone(SyncRecordReference reference) { return {Kind::gone, std::move(reference), {}}; }
  static CloudSendFailure storageFull(SyncRecordReference reference) {
    return {Kind::storageFull, std::move(reference), {}};
  }
  static CloudSendFailure other(SyncRecordReference reference) { return {Kind::other, std::move(reference), {}}; }
  bool operator==(const CloudSendFailure&) const = default;
};

// What a cloud database reports to its delegate.
struct CloudEvent {
  // The cloud database's own saved state, opaque to the engine.
  struct StateChanged {
    Bytes state;
    bool operator==(const StateChanged&) const = default;
  };
  struct AccountChanged {
    CloudAccountChange change;
    bool operator==(const AccountChanged&) const = default;
  };
  struct AvailabilityChanged {
    bool available = false;
    bool operator==(const AvailabilityChanged&) const = default;
  };
  struct Fetched {
    std::vector<SealedSyncRecord> changed;
    std::vector<SyncRecordReference> deleted;
    bool operator==(const Fetched&) const = default;
  };
  struct ZoneDeleted {
    ZoneDeletionReason reason = ZoneDeletionReason::deleted;
    bool operator==(const ZoneDeleted&) const = default;
  };
  // The outcome of one send: the saves the cloud stored (with their new
  // system fields), the deletions it took, one failure per refused save.
  struct Sent {
    std::vector<SealedSyncRecord> saved;
    std::vector<SyncRecordReference> deleted;
    std::vector<CloudSendFailure> failures;
    bool operator==(const Sent&) const = default;
  };

  std::variant<StateChanged, AccountChanged, AvailabilityChanged, Fetched, ZoneDeleted, Sent> value;
  bool operator==(const CloudEvent&) const = default;
};

}  // namespace tolva::TolvaSync
