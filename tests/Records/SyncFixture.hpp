#pragma once
// A store with sync switched on or off, and readers of the sync tables.
#include "StoreFixture.hpp"
#include "Records/SyncError.hpp"
#include "Vault/LibraryKey.hpp"

namespace tolva::Records::Testing {

using Change = PendingSyncChange::Change;

class SyncTest : public StoreTest {
 protected:
  Vault::LibraryKey libraryKey = Vault::LibraryKey::generate();

  void enableSync(Date date = Date{5000}, bool joining = false) { store->enableSync(libraryKey, date, joining); }

  std::string recordName(SyncRecordType type, const Uuid& id) const {
    return libraryKey.recordKey().recordName(TolvaCore::rawValue(type), id);
  }

  std::optional<std::string> pendingChange(SyncRecordType type, const Uuid& id) {
    return store->read([&](Database& database) -> std::optional<std::string> {
      const auto row = database.queryOne("SELECT change FROM sync_pending WHERE record_type = ? AND item_id = ?",
                                         {TolvaCore::rawValue(type), id});
      if (!row) return std::nullopt;
      return row->text("change");
    });
  }

  // Marks the item as known to the cloud, as an acknowledgement would.
  void markSent(SyncRecordType type, const Uuid& id, std::int64_t version = 1) {
    store->write([&](Database& database) {
      database.execute(
          "INSERT OR REPLACE INTO sync_record (record_name, record_type, item_id, system_fields, version) "
          "VALUES (?, ?, ?, x'AA', ?)",
          {recordName(type, id), TolvaCore::rawValue(type), id, version});
    });
  }

  Uuid thisDevice() { return store->deviceID(); }
};

}  // namespace tolva::Records::Testing
