#pragma once
// The library zone of one account in the server's tables: records with
// change tags, the change log whose positions are the server change tokens,
// the key check, and the zone's generation with its latest deletion. The
// same rules as the simulated cloud's state, in SQL. Payloads over the
// inline limit are kept as a separate value in "payload_files".
//
// Each operation is one or a few statements on the given session; the
// caller runs those that must be atomic inside one transaction.
#include "ServerCloud/ServerConnection.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaSync/CloudState.hpp"

#include <map>

#include <optional>
#include <string>

namespace tolva::ServerCloud {

struct ServerZone {
  ServerConnection& connection;
  std::string owner;  // the account's role

  struct ZoneState {
    std::int64_t generation = 0;
    std::optional<TolvaSync::CloudState::Deletion> deletion;
  };
  struct ChangesPage {
    std::vector<TolvaSync::SealedSyncRecord> changed;
    std::vector<TolvaSync::SyncRecordReference> deleted;
    std::int64_t position = 0;  // of the last change read; the token to read on from
    bool more = false;
  };

  ZoneState state();
  // Saves, then deletes, with the simulated cloud's rules for tags and the
  // record quota. Run inside a transaction: it locks the zone until commit,
  // so the account's writers take turns and positions follow commits.
  TolvaSync::CloudState::Outcome apply(const std::vector<TolvaSync::SealedSyncRecord>& saves,
                                       const std::vector<TolvaSync::SyncRecordReference>& deletes,
                                       const TolvaCore::Uuid& author);
  // Up to `limit` changes after `position`, of others than `reader`: each
  // record once, as it is now. Run inside one repeatable-read transaction.
  ChangesPage changesSince(std::int64_t position, const TolvaCore::Uuid& reader, std::int64_t limit);
  bool holdsRecords();
  std::optional<TolvaSync::CloudLibraryListing> listing();
  std::optional<Bytes> keyCheck();
  void writeKeyCheck(const Bytes& payload);
  // Empties the zone, its log and key check, raises the generation and
  // records the deletion. Run inside a transaction.
  static void deleteZone(ServerConnection& connection, const std::string& owner, const std::string& reason,
                         const std::optional<TolvaCore::Uuid>& author);

 private:
  void ensureZone();
  // The stored tag of each of the names that is stored.
  std::map<std::string, std::int64_t> storedTags(const std::vector<std::string>& names);
  void writeRecords(const std::map<std::string, TolvaCore::Json>& rows,
                    const std::map<std::string, TolvaSync::SealedSyncRecord>& written);
  // Appends change rows (position, name, type) made by `author`.
  void logChanges(const TolvaCore::Json& changes, const TolvaCore::Uuid& author);
  std::optional<TolvaSync::SealedSyncRecord> record(const std::string& name);
};

}  // namespace tolva::ServerCloud
