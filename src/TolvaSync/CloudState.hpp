#pragma once
// The whole state of a simulated cloud account: one record zone with its
// change log, the key-check payload, the sound blobs, the quotas and the
// account the zone belongs to. A plain value; InMemoryCloud keeps one behind
// its mutex, or loads and stores one for every operation in shared mode.
#include "TolvaSync/CloudEvent.hpp"
#include "TolvaSync/CloudLibraryListing.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaSync {

struct CloudState {
  // One stored version of a record.
  struct Stored {
    SealedSyncRecord record;
    std::int64_t tag = 0;
    TolvaCore::Date savedAt;
    bool operator==(const Stored&) const = default;
  };
  // One entry of the zone's change log.
  struct Change {
    std::string name;
    Records::SyncRecordType type = Records::SyncRecordType::folder;
    TolvaCore::Uuid author;
    bool operator==(const Change&) const = default;
  };
  struct Deletion {
    ZoneDeletionReason reason = ZoneDeletionReason::deleted;
    std::optional<TolvaCore::Uuid> author;  // none for a deletion by the service itself
    bool operator==(const Deletion&) const = default;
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

  std::string account = "account-1";
  std::map<std::string, Stored> records;
  std::vector<Change> log;  // oldest first; a reader's position is an index into it
  std::int64_t nextTag = 1;
  std::int64_t generation = 0;  // raised by every zone deletion
  std::optional<Deletion> deletion;
  std::optional<std::int64_t> recordLimit;
  std::optional<Bytes> keyCheck;
  std::map<std::string, Bytes> sound;
  std::optional<std::int64_t> soundByteLimit;  // over all sound blobs
  std::map<std::string, Bytes> carriedUploads;  // uploads the system carries on between runs
  std::optional<TolvaCore::Date> clock;  // stamped on stored records instead of the current time

  // The stored form of a change tag: "tag-" and the tag in decimal.
  static Bytes tagData(std::int64_t tag);

  // Saves first, then deletes, each in order; a refused save becomes a
  // failure and the batch goes on.
  Outcome apply(const std::vector<SealedSyncRecord>& saves, const std::vector<SyncRecordReference>& deletes,
                const TolvaCore::Uuid& author);
  // What others changed since `position`, each record once in its present
  // state; the reader's own changes are passed over.
  ChangesSince changes(std::int64_t position, const TolvaCore::Uuid& reader) const;
  // None when the zone holds no record.
  std::optional<CloudLibraryListing> listing() const;

  // Stores `record` under the next tag and logs the change.
  void store(SealedSyncRecord record, const TolvaCore::Uuid& author);
  // Empties the zone, its log, the sound and the key check, raises the
  // generation and records the deletion; tags, quotas, carried uploads and
  // the clock stay.
  void deleteZone(ZoneDeletionReason reason, std::optional<TolvaCore::Uuid> author);
  // Whether `bytes` under `name` stay within the sound quota, given the sizes
  // of the stored blobs; a replaced blob counts with its new size only.
  bool soundFits(const std::map<std::string, std::int64_t>& sizes, const std::string& name,
                 std::int64_t bytes) const;

  bool operator==(const CloudState&) const = default;

 private:
  TolvaCore::Date stamp() const;
};

}  // namespace tolva::TolvaSync
