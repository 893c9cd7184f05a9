// The register of a session's files, and the files a deletion hands out.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/RecordingManifest.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

namespace {

std::vector<std::string> fileContext(const Uuid& sessionID, const Uuid& fileID) {
  return {"file", sessionID.text(), fileID.text()};
}

// A relative path of plain components, so that joining it to the
// application's root can only name something inside it.
bool isPlainRelativePath(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const auto end = path.find('/', start);
    if (!TolvaCore::isPlainPathComponent(path.substr(start, end - start))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::vector<StoredFile> RecordsStore::storedFiles(Database& database, const Uuid& sessionID,
                                                  const Vault::SessionKey& key) const {
  std::vector<StoredFile> files;
  for (const auto& row : database.query("SELECT * FROM session_file WHERE session_id = ?", {sessionID})) {
    const Uuid id = row.uuid("id");
    const auto kind = TolvaCore::fromRawValue<StoredFileKind>(row.text("kind"));
    if (!kind) throw RecordsError::unreadableRecord();
    auto path = openPayload<std::string>(row.blob("payload"), key, fileContext(sessionID, id));
    files.push_back({id, sessionID, *kind, std::move(path), row.integer("byte_count")});
  }
  return files;
}

StoredFile RecordsStore::addStoredFile(std::string relativePath, StoredFileKind kind, std::int64_t byteCount,
                                       const Uuid& sessionID) {
  const StoredFile made{Uuid::random(), sessionID, kind, std::move(relativePath), byteCount};
  write([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto payload = sealPayload(made.relativePath, key, fileContext(sessionID, made.id));
    database.execute("INSERT INTO session_file (id, session_id, kind, byte_count, payload) VALUES (?, ?, ?, ?, ?)",
                     {made.id, sessionID, TolvaCore::rawValue(kind), byteCount, payload});
  });
  return made;
}

std::vector<StoredFile> RecordsStore::listStoredFiles(const Uuid& sessionID) {
  return read([&](Database& database) {
    return storedFiles(database, sessionID, lookUpSessionKey(database, sessionID));
  });
}

void RecordsStore::removeStoredFile(const Uuid& id) {
  write([&](Database& database) { database.execute("DELETE FROM session_file WHERE id = ?", {id}); });
}

SessionFiles RecordsStore::collectSessionFiles(Database& database, const Uuid& sessionID,
                                               const Vault::SessionKey& key) const {
  SessionFiles files{sessionID, {}, {}, 0};
  // The manifest may have come from another device and a stored path from a
  // damaged row: a name that is not plain would send the caller's deletion
  // elsewhere, so it is left out and counted. Refusing it instead would keep
  // the user from ever deleting the session.
  if (const auto manifest = readArtifact<TolvaCore::RecordingManifest>(database, ArtifactKind::manifest, sessionID, key)) {
    for (const auto& segment : manifest->allSegments()) {
      if (TolvaCore::isPlainPathComponent(segment.fileName)) files.segmentFileNames.push_back(segment.fileName);
      else ++files.skippedNames;
    }
  }
  for (auto& file : storedFiles(database, sessionID, key)) {
    if (isPlainRelativePath(file.relativePath)) files.registeredPaths.push_back(std::move(file.relativePath));
    else ++files.skippedNames;
  }
  return files;
}

SessionFiles RecordsStore::removeSession(Database& database, const Uuid& sessionID) const {
  const auto key = lookUpSessionKey(database, sessionID);
  auto files = collectSessionFiles(database, sessionID, key);
  database.execute("DELETE FROM session WHERE id = ?", {sessionID});
  return files;
}

}  // namespace tolva::Records
