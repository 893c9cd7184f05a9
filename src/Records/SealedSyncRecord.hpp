#pragma once
#include "Records/SqlValue.hpp"
#include "Records/SyncRecordType.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::Records {

// One record as the cloud database holds it: sealed and ready to send, or
// just received (then without `item` and `changedAt`).
struct SealedSyncRecord {
  SyncRecordType type = SyncRecordType::folder;
  std::string name;             // the opaque cloud name
  std::int64_t version = 1;     // the format version a reader needs
  Bytes payload;                // the sealed payload
  std::optional<Bytes> systemFields = std::nullopt;  // the cloud's own bookkeeping, once it has seen the record
  std::optional<TolvaCore::Uuid> item = std::nullopt;
  std::optional<TolvaCore::Date> changedAt = std::nullopt;  // of the pending change the record was built from

  bool operator==(const SealedSyncRecord&) const = default;
};

// A record named without its payload: a deletion to send or received.
struct SyncRecordReference {
  SyncRecordType type = SyncRecordType::folder;
  std::string name;

  bool operator==(const SyncRecordReference&) const = default;
};

// What the sync engine sends in one exchange with the cloud database.
struct SyncBatch {
  std::vector<SealedSyncRecord> saves;
  std::vector<SyncRecordReference> deletes;

  bool isEmpty() const { return saves.empty() && deletes.empty(); }
  bool operator==(const SyncBatch&) const = default;
};

}  // namespace tolva::Records
