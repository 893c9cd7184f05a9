// Turning the queued changes into the next batch of sealed records, and
// recording what the cloud confirmed.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncError.hpp"
#include "Records/SyncSchema.hpp"
#include "Records/SyncSealing.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

SyncBatch RecordsStore::outgoingBatch(std::int64_t maxRecords, std::int64_t maxBytes,
                                      const LibraryKeyProvider& libraryKey) {
  return write([&](Database& database) {
    SyncBatch batch;
    if (!isSyncEnabled(database)) return batch;
    const auto recordKey = storedRecordKey(database);
    const Uuid thisDevice = deviceID(database);
    std::int64_t bytes = 0;
    for (const auto& change : pendingChanges(database, std::nullopt)) {
      const auto count = static_cast<std::int64_t>(batch.saves.size() + batch.deletes.size());
      // A first record larger than the byte budget still goes, alone.
      if (count >= maxRecords || (bytes >= maxBytes && !batch.saves.empty())) break;
      const auto name = recordKey.recordName(TolvaCore::rawValue(change.item.type), change.item.id);
      const auto known = database.queryOne("SELECT version, system_fields FROM sync_record WHERE record_name = ?", {name});
      // A newer program's record is neither overwritten nor deleted from here.
      if (known && known->integer("version") > SyncSchema::version) continue;
      if (change.change == PendingSyncChange::Change::remove) {
        if (known)
          batch.deletes.push_back({change.item.type, name});
        else
          unqueueChange(database, change.item);  // never reached the cloud
        continue;
      }
      const auto payload = outgoingPayload(database, change, thisDevice, libraryKey);
      if (!payload) {
        unqueueChange(database, change.item);
        continue;
      }
      auto sealed = SyncSealing::seal(payload->json, change.item.type, name, recordKey);
      bytes += static_cast<std::int64_t>(sealed.size());
      batch.saves.push_back({change.item.type, name, payload->version, std::move(sealed),
                             known ? known->optionalBlob("system_fields") : std::nullopt, change.item.id,
                             change.changedAt});
    }
    return batch;
  });
}

void RecordsStore::acknowledgeSent(const std::vector<SealedSyncRecord>& saved,
                                   const std::vector<SyncRecordReference>& deleted, Date now) {
  write([&](Database& database) {
    for (const auto& record : saved) {
      saveRecordState(database, record, record.item, false);
      if (!record.item) continue;
      const SyncItem item{record.type, *record.item};
      const auto type = TolvaCore::rawValue(record.type);
      // A save queued after the batch was built is later and stays.
      database.execute(
          "DELETE FROM sync_pending WHERE record_type = ? AND item_id = ? AND change = 'save' AND changed_at <= ?",
          {type, item.id, record.changedAt.value_or(now)});
      if (itemExists(database, item)) continue;
      // Deleted here while its save was on the way: the cloud copy must go.
      queueChange(database, item, PendingSyncChange::Change::remove, now);
      if (record.type == SyncRecordType::folder || record.type == SyncRecordType::recording) {
        database.execute("INSERT OR REPLACE INTO tombstone (id, kind, deleted_at) VALUES (?, ?, ?)",
                         {item.id, record.type == SyncRecordType::folder ? "folder" : "recording", now});
        queueChange(database, {SyncRecordType::tombstone, item.id}, PendingSyncChange::Change::save, now);
      }
    }
    for (const auto& reference : deleted) {
      const auto row = database.queryOne("SELECT item_id FROM sync_record WHERE record_name = ?", {reference.name});
      if (row && !row->isNull("item_id"))
        database.execute("DELETE FROM sync_pending WHERE record_type = ? AND item_id = ? AND change = 'delete'",
                         {TolvaCore::rawValue(reference.type), SyncColumns::uuid(row->value("item_id"))});
      database.execute("DELETE FROM sync_record WHERE record_name = ?", {reference.name});
    }
  });
}

}  // namespace tolva::Records
