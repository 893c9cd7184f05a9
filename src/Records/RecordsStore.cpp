#include "Records/RecordsStore.hpp"

#include "Records/Migrations.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "Vault/FileGuard.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

namespace {

void excludeFromBackup(const std::filesystem::path& location) {
  Vault::FileGuard::protect(Vault::FileProtection{}, true, location);
}

std::unique_ptr<Database> openLibrary(const std::filesystem::path& directory) {
  TolvaCore::createPrivateFolders(directory);
  excludeFromBackup(directory);
  return Database::open(directory / RecordsStore::fileName);
}

}  // namespace

RecordsStore::RecordsStore(std::filesystem::path directory, std::shared_ptr<const Vault::Vault> vault)
    : RecordsStore(directory, openLibrary(directory), std::move(vault)) {
  excludeFromBackup(directory / fileName);
}

RecordsStore::RecordsStore(std::optional<std::filesystem::path> directory, std::unique_ptr<Database> database,
                           std::shared_ptr<const Vault::Vault> vault)
    : directory_(std::move(directory)),
      vault_(std::move(vault)),
      database_(std::move(database)),
      queue_(std::make_unique<TolvaCore::SerialExecutor>()) {
  queue_->submit([this] { Migrations::migrate(*database_); }).get();
}

std::unique_ptr<RecordsStore> RecordsStore::inMemory(std::shared_ptr<const Vault::Vault> vault) {
  return std::unique_ptr<RecordsStore>(new RecordsStore(std::nullopt, Database::inMemory(), std::move(vault)));
}

RecordsStore::~RecordsStore() {
  // The queue goes first: nothing may touch the connection after it closes.
  queue_->shutdown();
}

Bytes RecordsStore::sealContext(const std::vector<std::string>& parts) {
  std::string text(contextLabel);
  for (const auto& part : parts) {
    text += '|';
    text += part;
  }
  return Bytes(text.begin(), text.end());
}

std::vector<std::string> RecordsStore::artifactContext(const Uuid& sessionID, ArtifactKind kind) {
  return {"artifact", sessionID.text(), std::string(TolvaCore::rawValue(kind))};
}

std::vector<std::string> RecordsStore::sessionDetailsContext(const Uuid& sessionID) {
  return {"session.details", sessionID.text()};
}

std::vector<std::string> RecordsStore::folderDetailsContext(const Uuid& folderID) {
  return {"folder.details", folderID.text()};
}

std::vector<std::string> RecordsStore::editContext(const Uuid& sessionID, const Uuid& editID, std::int64_t sequence) {
  return {"edit", sessionID.text(), editID.text(), std::to_string(sequence)};
}

std::vector<std::string> RecordsStore::auditContext(const Uuid& entryID) { return {"audit", entryID.text()}; }

Vault::FolderKey RecordsStore::folderKey(Database& database, const Uuid& folderID) const {
  const auto row = database.queryOne("SELECT wrapped_key FROM folder WHERE id = ?", {folderID});
  if (!row) throw RecordsError::folderNotFound(folderID);
  return vault_->unwrapFolderKey(Vault::WrappedKey{row->blob("wrapped_key")}, folderID);
}

Vault::FolderKey RecordsStore::cachedFolderKey(Database& database, const Uuid& folderID,
                                               FolderKeyCache& cache) const {
  if (auto found = cache.find(folderID); found != cache.end()) return found->second;
  auto key = folderKey(database, folderID);
  cache.emplace(folderID, key);
  return key;
}

}  // namespace tolva::Records
