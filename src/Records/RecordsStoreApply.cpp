// The apply pass: fetched records judged by their type steps, kept with their
// cloud state, held when they cannot be applied yet, and retried.
#include <algorithm>

#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncError.hpp"
#include "Records/SyncSchema.hpp"
#include "Records/SyncSealing.hpp"
#include "Vault/VaultError.hpp"

#include <sqlite3.h>

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

constexpr std::string_view applyingKey = "applying";

// The database's refusals that a record's own values cause: a broken
// constraint (a NOT NULL column without a value, a missing parent row), a
// value of the wrong type, a value too big. Disk and lock failures are not
// the record's and fail the pass.
bool isRefusalOfTheRecord(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG;
}

// A record that does not open or read, or that the database refuses, is held
// for a later pass, not a failure: one peer's bad record must not stall sync.
bool isAbsorbed(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Vault::VaultError& error) {
    return error.kind() == Vault::VaultError::Kind::cannotOpen || error.kind() == Vault::VaultError::Kind::malformed;
  } catch (const RecordsError& error) {
    return error.kind() == RecordsError::Kind::unreadableRecord ||
           (error.kind() == RecordsError::Kind::database && isRefusalOfTheRecord(error.code()));
  } catch (...) {
    return false;
  }
}

void sortForApplying(std::vector<SealedSyncRecord>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return priority(a.type) < priority(b.type); });
}

}  // namespace

bool RecordsStore::applyRecord(Database& database, const SealedSyncRecord& record, ApplyPass& pass) const {
  if (record.version > SyncSchema::version) {
    saveRecordState(database, record, std::nullopt, true);
    return false;
  }
  // Everything one record writes goes or stays together: a half-applied
  // record (a re-key stopped midway) would leave data under a key nobody holds.
  const auto outcomeBefore = pass.outcome;
  const auto editsBefore = pass.sessionsWithNewEdits;
  database.execute("SAVEPOINT apply_record");
  Applied applied;
  try {
    const auto json = SyncSealing::open(record.payload, record.type, record.name, pass.recordKey);
    switch (record.type) {
      case SyncRecordType::folder:
        applied = applyFolder(database, decodePayload<FolderSyncPayload>(json), pass);
        break;
      case SyncRecordType::recording:
        applied = applyRecording(database, decodePayload<RecordingSyncPayload>(json), pass);
        break;
      case SyncRecordType::transcript:
        applied = applyTranscript(database, decodePayload<TranscriptSyncPayload>(json), pass);
        break;
      case SyncRecordType::edit:
        applied = applyEdit(database, decodePayload<EditSyncPayload>(json), pass);
        break;
      case SyncRecordType::logEntry:
        applied = applyLogEntry(database, decodePayload<LogEntrySyncPayload>(json));
        break;
      case SyncRecordType::profile:
        applied = applyProfile(database, decodePayload<ProfileSyncPayload>(json), pass);
        break;
      case SyncRecordType::device:
        applied = applyDevice(database, decodePayload<SyncDevice>(json), pass);
        break;
      case SyncRecordType::tombstone:
        applied = applyTombstone(database, decodePayload<TombstoneSyncPayload>(json), pass);
        break;
    }
  } catch (...) {
    const auto failure = std::current_exception();
    // A failure that ended the whole transaction leaves no savepoint to return to.
    if (!database.isInTransaction()) std::rethrow_exception(failure);
    database.execute("ROLLBACK TO apply_record");
    database.execute("RELEASE apply_record");
    if (!isAbsorbed(failure)) std::rethrow_exception(failure);
    pass.outcome = outcomeBefore;
    pass.sessionsWithNewEdits = editsBefore;
    saveRecordState(database, record, std::nullopt, true);
    return false;
  }
  database.execute("RELEASE apply_record");

  saveRecordState(database, record, applied.item, applied.verdict == Applied::Verdict::wait);
  if (applied.verdict == Applied::Verdict::refused)
    queueChange(database, {record.type, *applied.item}, PendingSyncChange::Change::remove, Date::now());
  return applied.isApplied();
}

std::vector<SealedSyncRecord> RecordsStore::heldRecords(Database& database) const {
  std::vector<SealedSyncRecord> records;
  for (const auto& row :
       database.query("SELECT * FROM sync_record WHERE held IS NOT NULL AND version <= ?", {SyncSchema::version})) {
    const auto type = TolvaCore::fromRawValue<SyncRecordType>(row.text("record_type"));
    if (!type) continue;
    records.push_back(
        {*type, row.text("record_name"), row.integer("version"), row.blob("held"), row.optionalBlob("system_fields")});
  }
  sortForApplying(records);
  return records;
}

std::optional<Applied> RecordsStore::localChangeWins(Database& database, const SyncItem& item, Date modifiedAt,
                                                     const Uuid& modifiedBy, const ApplyPass& pass) const {
  const auto pending =
      database.queryOne("SELECT changed_at FROM sync_pending WHERE record_type = ? AND item_id = ? AND change = 'save'",
                        {TolvaCore::rawValue(item.type), item.id});
  if (!pending) return std::nullopt;
  const auto changedAt = pending->date("changed_at");
  bool incomingWins = modifiedAt > changedAt;
  // At the same instant the greater device id text wins on every device alike.
  if (modifiedAt == changedAt) incomingWins = modifiedBy == pass.device || modifiedBy.text() > pass.device.text();
  if (!incomingWins) return Applied::outdated(item.id);
  unqueueChange(database, item);
  return std::nullopt;
}

SyncApplyOutcome RecordsStore::applyIncoming(const std::vector<SealedSyncRecord>& records,
                                             const std::vector<SyncRecordReference>& deletions,
                                             const LibraryKeyProvider& libraryKey) {
  return write([&](Database& database) {
    if (!isSyncEnabled(database)) throw SyncError::notEnabled();
    ApplyPass pass{storedRecordKey(database), deviceID(database), libraryKey, {}, {}};
    setStateValue(database, applyingKey, Bytes{0x01});

    auto sorted = records;
    sortForApplying(sorted);
    for (const auto& record : sorted) applyRecord(database, record, pass);
    for (const auto& deletion : deletions) applyDeletion(database, deletion, pass);

    // Records held for one another (a folder for the library key, then its
    // recordings, then their edits) come free together once the first can.
    for (bool anyApplied = true; anyApplied;) {
      anyApplied = false;
      for (const auto& record : heldRecords(database))
        if (applyRecord(database, record, pass)) anyApplied = true;
    }

    for (const auto& sessionID : pass.sessionsWithNewEdits) renumberEdits(database, sessionID);
    setStateValue(database, applyingKey, std::nullopt);

    const auto held = database.queryOne("SELECT COUNT(*) FROM sync_record WHERE held IS NOT NULL");
    pass.outcome.heldCount = held ? SyncColumns::number(held->value(std::size_t{0})) : 0;
    std::erase_if(pass.outcome.removedFiles, [](const SessionFiles& files) { return files.isEmpty(); });
    return std::move(pass.outcome);
  });
}

void RecordsStore::saveRecordStates(const std::vector<SealedSyncRecord>& records) {
  write([&](Database& database) {
    for (const auto& record : records) saveRecordState(database, record, std::nullopt, true);
  });
}

}  // namespace tolva::Records
