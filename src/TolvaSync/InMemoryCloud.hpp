#pragma once
// A simulated cloud private database in memory: one record zone of sealed
// records with a change log, the key-check payload and the account the zone
// belongs to. Its operations produce at will what the real service produces
// now and then: records changed elsewhere, a full quota, a deleted or purged
// zone, a reset of encrypted data, another account.
//
// Every operation takes the one mutex for its whole length and never waits
// for anything else while holding it: safe from any thread, and any number
// of cloud databases may share one cloud.
#include "TolvaSync/CloudEvent.hpp"
#include "TolvaSync/CloudLibraryListing.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaSync {

class InMemoryCloud {
 public:
  // One stored version of a record.
  struct Stored {
    SealedSyncRecord record;
    std::int64_t tag = 0;
    TolvaCore::Date savedAt;
  };
  // One entry of the zone's change log.
  struct Change {
    std::string name;
    Records::SyncRecordType type = Records::SyncRecordType::folder;
    TolvaCore::Uuid author;
  };
  struct Deletion {
    ZoneDeletionReason reason = ZoneDeletionReason::deleted;
    std::optional<TolvaCore::Uuid> author;  // none for a deletion by the service itself
  };
  struct Outcome {
    std::vector<SealedSyncRecord> saved;
    std::vector<SyncRecordReference> deleted;
    std::vector<CloudSendFailure> failures;
  };
  struct ChangesSince {
    std::vector<SealedSyncRecord> changed;
    std::vector<SyncRecordReference> deleted;
    std::int64_t position = 0;
  };

  struct State {
    std::string account = "account-1";
    std::map<std::string, Stored> records;
    std::vector<Change> log;  // oldest first; a reader's position is an index into it
    std::int64_t nextTag = 1;
    std::int64_t generation = 0;  // raised by every zone deletion
    std::optional<Deletion> deletion;
    std::optional<std::int64_t> recordLimit;
    std::optional<Bytes> keyCheck;
    std::optional<TolvaCore::Date> clock;  // stamped on stored records instead of the current time

    // Saves first, then deletes, each in order; a refused save becomes a
    // failure and the batch goes on.
    Outcome apply(const std::vector<SealedSyncRecord>& saves, const std::vector<SyncRecordReference>& deletes,
                  const TolvaCore::Uuid& author);
    // What others changed since `position`, each record once in its present
    // state; the reader's own changes are passed over.
    ChangesSince changes(std::int64_t position, const TolvaCore::Uuid& reader) const;
    // None when the zone holds no record.
    std::optional<CloudLibraryListing> listing() const;

    TolvaCore::Date stamp() const;
    void store(SealedSyncRecord record, const TolvaCore::Uuid& author);
  };

  // The stored form of a change tag: "tag-" and the tag in decimal.
  static Bytes tagData(std::int64_t tag);

  std::vector<SealedSyncRecord> allRecords() const;  // by name
  // Stores a record as another device would, without any test.
  void putRecord(SealedSyncRecord record);
  void setRecordLimit(std::optional<std::int64_t> limit);
  void setClock(std::optional<TolvaCore::Date> clock);
  // Empties the zone and its log, clears the key check, raises the
  // generation and records the deletion; tags, quota and clock stay.
  void deleteZone(ZoneDeletionReason reason, std::optional<TolvaCore::Uuid> author);
  void purgeZone() { deleteZone(ZoneDeletionReason::purged, std::nullopt); }
  void resetEncryptedData() { deleteZone(ZoneDeletionReason::encryptedDataReset, std::nullopt); }
  // A fresh state under another account name.
  void switchAccount(std::string account);

  // Runs `body(state)` as one atomic operation of the cloud.
  template <class Body>
  auto update(Body&& body) {
    std::lock_guard lock(mutex_);
    return body(state_);
  }
  template <class Body>
  auto read(Body&& body) const {
    std::lock_guard lock(mutex_);
    return body(state_);
  }

 private:
  mutable std::mutex mutex_;
  State state_;
};

}  // namespace tolva::TolvaSync
