// Folder operations of the record store.
#include "Records/FolderDetails.hpp"
#include "Records/RecordsStore.hpp"

#include <map>

namespace tolva::Records {

using TolvaCore::Uuid;

Folder RecordsStore::folderFromRow(const Row& row) const {
  const Uuid id = row.uuid("id");
  const auto kind = TolvaCore::fromRawValue<TolvaCore::FolderKind>(row.text("kind"));
  if (!kind) throw RecordsError::unreadableRecord();
  const auto key = vault_->unwrapFolderKey(Vault::WrappedKey{row.blob("wrapped_key")}, id);
  const auto details = openPayload<FolderDetails>(row.blob("details"), key, folderDetailsContext(id));
  return {id,
          *kind,
          details.displayCode,
          details.name,
          details.defaultLanguage,
          details.retention,
          details.sessionType,
          details.notes,
          row.date("created_at")};
}

std::optional<Folder> RecordsStore::folder(Database& database, const Uuid& id) const {
  const auto row = database.queryOne("SELECT * FROM folder WHERE id = ?", {id});
  if (!row) return std::nullopt;
  return folderFromRow(*row);
}

std::vector<Folder> RecordsStore::folders(Database& database) const {
  std::vector<Folder> list;
  for (const auto& row : database.query("SELECT * FROM folder ORDER BY created_at DESC, id"))
    list.push_back(folderFromRow(row));
  return list;
}

Folder RecordsStore::createFolder(TolvaCore::FolderKind kind, std::string displayCode, std::string name,
                                  TolvaCore::LanguageCode defaultLanguage, RetentionSettings retention,
                                  std::optional<TolvaCore::SessionType> sessionType, std::string notes, Uuid id,
                                  TolvaCore::Date createdAt) {
  const Folder made{id,        kind, std::move(displayCode), std::move(name), std::move(defaultLanguage),
                    retention, sessionType, std::move(notes), createdAt};
  write([&](Database& database) {
    const auto key = Vault::FolderKey{Vault::SymmetricKey::random()};
    const auto wrapped = vault_->wrapFolderKey(key, id);
    const auto details = sealPayload(FolderDetails::of(made), key, folderDetailsContext(id));
    database.execute("INSERT INTO folder (id, kind, created_at, wrapped_key, details) VALUES (?, ?, ?, ?, ?)",
                     {id, TolvaCore::rawValue(kind), createdAt, wrapped.bytes, details});
  });
  return made;
}

std::optional<Folder> RecordsStore::folder(const Uuid& id) {
  return read([&](Database& database) { return folder(database, id); });
}

std::vector<Folder> RecordsStore::folders() {
  return read([&](Database& database) { return folders(database); });
}

void RecordsStore::updateFolder(const Folder& changed) {
  write([&](Database& database) {
    const auto key = folderKey(database, changed.id);
    const auto details = sealPayload(FolderDetails::of(changed), key, folderDetailsContext(changed.id));
    database.execute("UPDATE folder SET details = ? WHERE id = ?", {details, changed.id});
  });
}

std::vector<FolderSummary> RecordsStore::folderSummaries() {
  return read([&](Database& database) {
    struct Counts {
      std::int64_t sessions = 0;
      std::optional<TolvaCore::Date> latest;
    };
    std::map<Uuid, Counts> counts;
    for (const auto& row : database.query(
             "SELECT folder_id, COUNT(*) AS n, MAX(started_at) AS latest FROM session GROUP BY folder_id"))
      counts[row.uuid("folder_id")] = {row.integer("n"), row.optionalDate("latest")};
    std::vector<FolderSummary> summaries;
    for (auto& folder : folders(database)) {
      const auto found = counts.find(folder.id);
      const Counts folderCounts = found == counts.end() ? Counts{} : found->second;
      summaries.push_back({std::move(folder), folderCounts.sessions, folderCounts.latest});
    }
    return summaries;
  });
}

}  // namespace tolva::Records
