// The plain payload of one pending save, built from the library's rows.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncError.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/LogEntrySyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncPayloads/TombstoneSyncPayload.hpp"
#include "Records/SyncPayloads/TranscriptSyncPayload.hpp"
#include "Records/SyncSchema.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "Vault/LibraryKey.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

template <class Payload>
OutgoingPayload made(const Payload& payload, std::int64_t version = 1) {
  return {RecordsStore::encodePayload(payload), version};
}

}  // namespace

std::optional<Bytes> RecordsStore::openedArtifact(Database& database, ArtifactKind kind, const Uuid& sessionID,
                                                  const Vault::SessionKey& key) const {
  const auto row = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                     {sessionID, TolvaCore::rawValue(kind)});
  if (!row) return std::nullopt;
  return vault_->open(row->blob("payload"), key, sealContext(artifactContext(sessionID, kind)));
}

std::optional<OutgoingPayload> RecordsStore::outgoingPayload(Database& database, const PendingSyncChange& change,
                                                             const Uuid& thisDevice,
                                                             const LibraryKeyProvider& libraryKey) const {
  const Uuid id = change.item.id;
  const Date modifiedAt = change.changedAt;
  switch (change.item.type) {
    case SyncRecordType::folder: {
      const auto row = database.queryOne("SELECT * FROM folder WHERE id = ?", {id});
      if (!row) return std::nullopt;
      const Folder folder = folderFromRow(*row);
      if (isTombstoned(database, id)) return std::nullopt;
      auto wrapped = row->optionalBlob("library_wrapped_key");
      if (!wrapped) {
        const auto key = libraryKey();
        if (!key) throw SyncError::libraryKeyMissing();
        wrapped = key->wrapFolderKey(folderKey(database, id), id);
        database.execute("UPDATE folder SET library_wrapped_key = ? WHERE id = ?", {*wrapped, id});
      }
      // Empty key bytes would be acknowledged away and leave other devices
      // with a folder they can never open.
      if (wrapped->empty()) throw Vault::VaultError::malformed();
      const FolderSyncPayload payload{id,       std::string(TolvaCore::rawValue(folder.kind)),
                                      folder.createdAt, *wrapped,
                                      FolderDetails::of(folder), modifiedAt,
                                      thisDevice};
      return made(payload, folder.kind == TolvaCore::FolderKind::general ? 3 : 1);
    }
    case SyncRecordType::recording: {
      const auto row = database.queryOne("SELECT * FROM session WHERE id = ?", {id});
      if (!row || isTombstoned(database, id)) return std::nullopt;
      FolderKeyCache cache;
      const Session session = decodeSession(*row, database, cache);
      const auto key = lookUpSessionKey(database, id);
      const auto manifest = openedArtifact(database, ArtifactKind::manifest, id, key);
      std::size_t tracks = 0;
      if (manifest) tracks = decodePayload<TolvaCore::RecordingManifest>(*manifest).tracks.size();
      auto details = SessionDetails::of(session);
      details.failedAttempts = std::nullopt;  // counted per device
      const RecordingSyncPayload payload{id,
                                         session.folderID,
                                         session.date,
                                         std::string(TolvaCore::rawValue(session.mode)),
                                         session.durationSeconds,
                                         session.verifiedAt,
                                         session.audioDestroyedAt,
                                         session.createdAt,
                                         row->blob("wrapped_key"),
                                         details,
                                         manifest,
                                         row->isNull("origin_device")
                                             ? std::nullopt
                                             : std::optional(SyncColumns::uuid(row->value("origin_device"))),
                                         soundPartPayloads(database, id),
                                         modifiedAt,
                                         thisDevice};
      const std::int64_t version = session.mode == TolvaCore::RecordingMode::conversation ? 3 : tracks > 1 ? 2 : 1;
      return made(payload, version);
    }
    case SyncRecordType::transcript: {
      if (!itemExists(database, change.item)) return std::nullopt;
      const auto key = lookUpSessionKey(database, id);
      auto transcript = openedArtifact(database, ArtifactKind::machineTranscript, id, key);
      if (!transcript) return std::nullopt;
      return made(TranscriptSyncPayload{id, std::move(*transcript),
                                        openedArtifact(database, ArtifactKind::triage, id, key), modifiedAt,
                                        thisDevice});
    }
    case SyncRecordType::edit: {
      const auto row = database.queryOne("SELECT * FROM edit WHERE id = ?", {id});
      if (!row) return std::nullopt;
      const Uuid sessionID = row->uuid("session_id");
      const auto key = lookUpSessionKey(database, sessionID);
      auto edit =
          openPayload<TranscriptEdit>(row->blob("payload"), key, editContext(sessionID, id, row->integer("seq")));
      return made(EditSyncPayload{sessionID, std::move(edit), row->date("at"),
                                  row->isNull("device_id") ? thisDevice : SyncColumns::uuid(row->value("device_id")),
                                  row->isNull("seen") ? std::nullopt : std::optional(row->text("seen"))});
    }
    case SyncRecordType::logEntry: {
      const auto row = database.queryOne("SELECT * FROM audit WHERE id = ?", {id});
      if (!row) return std::nullopt;
      const auto folderID = row->optionalUuid("folder_id");
      const auto sessionID = row->optionalUuid("session_id");
      const auto context = auditContext(id);
      AuditDetails details;
      if (!folderID) {
        details = openPayload<AuditDetails>(row->blob("payload"), deviceKey(), context);
        // A folder's deletion is told only once its tombstone can travel with it.
        if (details.deletedFolderID && !isTombstoned(database, details.deletedFolderID)) return std::nullopt;
      } else {
        if (!itemExists(database, {SyncRecordType::folder, *folderID})) return std::nullopt;
        details = openPayload<AuditDetails>(row->blob("payload"), folderKey(database, *folderID), context);
      }
      if (sessionID && !itemExists(database, {SyncRecordType::recording, *sessionID}) &&
          !isTombstoned(database, sessionID))
        return std::nullopt;
      return made(LogEntrySyncPayload{id, row->date("at"), row->text("kind"), folderID, sessionID, details});
    }
    case SyncRecordType::profile: {
      const auto profile = readOwnerProfile(database);
      auto values = profile.settings.values;
      for (const auto& key : SyncScope::deviceOnlyKeys()) values.erase(key);
      return made(ProfileSyncPayload{profile.settings.defaultLanguage, profile.settings.lastMinimizationReviewAt,
                                     std::move(values), profile.voiceEmbedding, profile.enrolledAt, modifiedAt,
                                     thisDevice});
    }
    case SyncRecordType::device: {
      // Each device publishes only its own entry.
      if (id != thisDevice) return std::nullopt;
      for (const auto& device : readDevices(database))
        if (device.id == thisDevice) return made(device);
      return std::nullopt;
    }
    case SyncRecordType::tombstone: {
      const auto row = database.queryOne("SELECT * FROM tombstone WHERE id = ?", {id});
      if (!row) return std::nullopt;
      return made(TombstoneSyncPayload{id, row->text("kind"), row->date("deleted_at")});
    }
  }
  return std::nullopt;
}

}  // namespace tolva::Records
