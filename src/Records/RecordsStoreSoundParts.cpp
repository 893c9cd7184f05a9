// Where each recording's sound lives: its parts here and in the cloud, the
// session's sound state, and the parts to remove from the cloud.
#include "Records/RecordsStore.hpp"
#include "Records/SoundSettings.hpp"
#include "Records/SyncColumns.hpp"
#include "Records/SyncError.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <algorithm>

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;
using SyncColumns::answer;

namespace {

constexpr std::string_view partListing =
    "SELECT p.* FROM sound_part p JOIN session s ON s.id = p.session_id\nWHERE ";

std::vector<SoundPartStatus> listParts(Database& database, std::string_view condition, std::string_view direction,
                                       const SqlArguments& arguments = {}) {
  const std::string sql = std::string(partListing) + std::string(condition) + "\nORDER BY s.started_at " +
                          std::string(direction) + ", s.id, p.start_tick, p.part_index";
  std::vector<SoundPartStatus> parts;
  for (const auto& row : database.query(sql, arguments))
    parts.push_back({SyncColumns::uuid(row.value("session_id")),
                     {row.integer("part_index"), row.text("file_name"), row.integer("start_tick"),
                      row.integer("byte_count"), row.blob("digest")},
                     row.text("record_name"),
                     row.integer("here") != 0,
                     row.integer("in_cloud") != 0});
  return parts;
}

void queueRecordingSave(const RecordsStore& store, Database& database, const Uuid& sessionID, Date date) {
  store.queueChange(database, {SyncRecordType::recording, sessionID}, PendingSyncChange::Change::save, date);
}

std::vector<SoundSummary> summaries(Database& database, const std::optional<Uuid>& sessionID) {
  std::string sql =
      "SELECT s.id, s.sound_state, COUNT(*) AS parts, SUM(p.here) AS parts_here, SUM(p.in_cloud) AS parts_in_cloud,\n"
      "    SUM(p.byte_count) AS bytes,\n"
      "    SUM(CASE WHEN p.here THEN p.byte_count ELSE 0 END) AS bytes_here,\n"
      "    SUM(CASE WHEN p.in_cloud THEN p.byte_count ELSE 0 END) AS bytes_in_cloud\n"
      "FROM sound_part p JOIN session s ON s.id = p.session_id\n";
  SqlArguments arguments;
  if (sessionID) {
    sql += "WHERE s.id = ?";
    arguments.emplace_back(*sessionID);
  }
  sql += "\nGROUP BY s.id ORDER BY s.started_at, s.id";
  std::vector<SoundSummary> list;
  for (const auto& row : database.query(sql, arguments))
    list.push_back({SyncColumns::uuid(row.value("id")),
                    TolvaCore::fromRawValue<SoundState>(row.text("sound_state")).value_or(SoundState::here),
                    SyncColumns::number(row.value("parts")), SyncColumns::number(row.value("parts_here")),
                    SyncColumns::number(row.value("parts_in_cloud")), SyncColumns::number(row.value("bytes")),
                    SyncColumns::number(row.value("bytes_here")), SyncColumns::number(row.value("bytes_in_cloud"))});
  return list;
}

}  // namespace

std::string RecordsStore::soundPartRecordName(const Vault::RecordKey& key, const Uuid& sessionID,
                                              std::int64_t index) {
  return key.recordName("SoundPart." + std::to_string(index), sessionID);
}

std::vector<UnlistedSound> RecordsStore::unlistedSounds() {
  return read([&](Database& database) {
    std::vector<UnlistedSound> list;
    if (!isSyncEnabled(database)) return list;
    const auto candidates = database.query(
        "SELECT id FROM session\n"
        "WHERE sound_state = 'here' AND audio_destroyed_at IS NULL\n"
        "  AND origin_device = (SELECT value FROM sync_state WHERE key = 'device')\n"
        "  AND EXISTS (SELECT 1 FROM artifact WHERE session_id = session.id AND kind = 'manifest')\n"
        "  AND NOT EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id)\n"
        "ORDER BY started_at, id");
    for (const auto& candidate : candidates) {
      const Uuid id = candidate.uuid("id");
      const auto key = lookUpSessionKey(database, id);
      const auto manifest = readArtifact<TolvaCore::RecordingManifest>(database, ArtifactKind::manifest, id, key);
      if (!manifest) continue;
      const auto segments = manifest->allSegments();
      const auto masterFiles = answer(database, "SELECT COUNT(*) FROM session_file WHERE session_id = ? AND kind = ?",
                                      {id, "masterAudio"});
      // Sound still arriving here is listed once all of it is.
      if (segments.empty() || masterFiles < static_cast<std::int64_t>(segments.size())) continue;
      UnlistedSound sound{id, {}};
      for (std::size_t i = 0; i < segments.size(); ++i)
        sound.segments.push_back({static_cast<std::int64_t>(i), segments[i].fileName, segments[i].startTick});
      list.push_back(std::move(sound));
    }
    return list;
  });
}

void RecordsStore::recordSoundPart(const Uuid& sessionID, const std::vector<SoundPart>& parts, Date date) {
  write([&](Database& database) {
    if (!isSyncEnabled(database)) throw SyncError::notEnabled();
    if (!itemExists(database, {SyncRecordType::recording, sessionID})) throw RecordsError::sessionNotFound(sessionID);
    const auto key = storedRecordKey(database);
    for (const auto& part : parts) {
      const auto name = soundPartRecordName(key, sessionID, part.index);
      database.execute(
          "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, "
          "here, in_cloud)\n"
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)\n"
          "ON CONFLICT (session_id, part_index) DO UPDATE SET in_cloud = MAX(in_cloud, excluded.in_cloud)",
          {sessionID, part.index, name, part.fileName, part.startTick, part.byteCount, part.digest, true, false});
      // Listed again: the cloud copy is wanted after all.
      database.execute("DELETE FROM sound_removal WHERE record_name = ?", {name});
    }
    database.execute("UPDATE session SET sound_state = ? WHERE id = ?", {"waiting", sessionID});
    queueRecordingSave(*this, database, sessionID, date);
  });
}

std::vector<SoundPartStatus> RecordsStore::soundParts(const Uuid& sessionID) {
  return read([&](Database& database) { return listParts(database, "p.session_id = ?", "ASC", {sessionID}); });
}

std::vector<SoundPartStatus> RecordsStore::soundPartsToUpload() {
  return read([&](Database& database) {
    return listParts(database, "p.here AND NOT p.in_cloud AND s.sound_state <> 'inCloud'", "ASC");
  });
}

std::vector<SoundPartStatus> RecordsStore::soundPartsToFetch(bool onlyForTranscriptionHere) {
  return read([&](Database& database) {
    std::string condition = "NOT p.here AND s.sound_state = 'inCloud'";
    if (onlyForTranscriptionHere)
      condition +=
          " AND s.transcribe_here\n"
          " AND NOT EXISTS (SELECT 1 FROM artifact WHERE session_id = s.id AND kind = 'machineTranscript')";
    return listParts(database, condition, "DESC");
  });
}

void RecordsStore::discardUnsentSoundParts(Date date) {
  write([&](Database& database) {
    const auto sessions = database.query(
        "SELECT DISTINCT p.session_id FROM sound_part p JOIN session s ON s.id = p.session_id\n"
        "WHERE s.sound_state <> 'inCloud' AND NOT p.in_cloud");
    for (const auto& row : sessions) {
      const Uuid id = SyncColumns::uuid(row.value("session_id"));
      // Parts already uploaded go too; the trigger queues their cloud copies for removal.
      database.execute("DELETE FROM sound_part WHERE session_id = ?", {id});
      database.execute("UPDATE session SET sound_state = ? WHERE id = ?", {"here", id});
      if (stateValue(database, "enabled")) queueRecordingSave(*this, database, id, date);
    }
  });
}

void RecordsStore::markSending(const std::set<Uuid>& sessionIDs) {
  write([&](Database& database) {
    database.execute("UPDATE session SET sound_state = ? WHERE sound_state = ?", {"waiting", "sending"});
    for (const auto& id : sessionIDs)
      database.execute("UPDATE session SET sound_state = ? WHERE id = ? AND sound_state = ?",
                       {"sending", id, "waiting"});
  });
}

void RecordsStore::markSoundPartInCloud(const std::string& recordName, Date date) {
  write([&](Database& database) {
    const auto row = database.queryOne("SELECT session_id FROM sound_part WHERE record_name = ?", {recordName});
    if (!row) {
      // Dropped while it was being sent: the uploaded copy must go again.
      if (isSyncEnabled(database))
        database.execute("INSERT OR IGNORE INTO sound_removal (record_name) VALUES (?)", {recordName});
      return;
    }
    const Uuid id = SyncColumns::uuid(row->value("session_id"));
    database.execute("UPDATE sound_part SET in_cloud = 1 WHERE record_name = ?", {recordName});
    if (answer(database, "SELECT COUNT(*) FROM sound_part WHERE session_id = ? AND NOT in_cloud", {id}) > 0) return;
    database.execute("UPDATE session SET sound_state = ? WHERE id = ? AND sound_state <> ?", {"here", id, "inCloud"});
    if (isSyncEnabled(database)) queueRecordingSave(*this, database, id, date);
  });
}

void RecordsStore::markSoundPartFetched(const std::string& recordName, Date date) {
  write([&](Database& database) {
    database.execute("UPDATE sound_part SET here = 1, in_cloud = 1 WHERE record_name = ?", {recordName});
    const auto row = database.queryOne("SELECT session_id FROM sound_part WHERE record_name = ?", {recordName});
    if (!row) return;
    const Uuid id = SyncColumns::uuid(row->value("session_id"));
    database.execute("UPDATE session SET sound_used_at = ? WHERE id = ?", {date, id});
    if (answer(database, "SELECT COUNT(*) FROM sound_part WHERE session_id = ? AND NOT here", {id}) > 0) return;
    database.execute("UPDATE session SET sound_state = ? WHERE id = ?", {"here", id});
  });
}

void RecordsStore::markSoundPartGone(const std::string& recordName) {
  write([&](Database& database) {
    database.execute("UPDATE sound_part SET in_cloud = 0 WHERE record_name = ? AND NOT here", {recordName});
  });
}

std::vector<std::string> RecordsStore::soundRemovals() {
  return read([&](Database& database) {
    std::vector<std::string> names;
    for (const auto& row : database.query("SELECT record_name FROM sound_removal ORDER BY record_name"))
      names.push_back(row.text("record_name"));
    return names;
  });
}

void RecordsStore::forgetSoundRemoval(const std::vector<std::string>& recordNames) {
  write([&](Database& database) {
    for (const auto& name : recordNames) database.execute("DELETE FROM sound_removal WHERE record_name = ?", {name});
  });
}

std::vector<SoundSummary> RecordsStore::soundSummaries() {
  return read([&](Database& database) { return summaries(database, std::nullopt); });
}

std::optional<SoundSummary> RecordsStore::soundSummary(const Uuid& sessionID) {
  return read([&](Database& database) -> std::optional<SoundSummary> {
    auto list = summaries(database, sessionID);
    if (list.empty()) return std::nullopt;
    return list.front();
  });
}

std::optional<std::vector<SoundPartPayload>> RecordsStore::soundPartPayloads(Database& database,
                                                                             const Uuid& sessionID) const {
  auto parts = listParts(database, "p.session_id = ?", "ASC", {sessionID});
  if (parts.empty()) return std::nullopt;
  std::stable_sort(parts.begin(), parts.end(),
                   [](const auto& a, const auto& b) { return a.part.index < b.part.index; });
  std::vector<SoundPartPayload> payloads;
  for (auto& status : parts) payloads.push_back({std::move(status.part), status.isInCloud});
  return payloads;
}

std::int64_t RecordsStore::recordingsOnThisDeviceOnly() {
  return read([&](Database& database) -> std::int64_t {
    if (!isSyncEnabled(database)) return 0;
    const auto key = storedRecordKey(database);
    const bool uploads = SoundSettings::decodeStored(stateValue(database, "sound_settings"))
                             .value_or(SoundSettings{})
                             .uploadsSound;
    const auto rows = database.query(
        "SELECT id, audio_destroyed_at IS NULL\n"
        "    AND EXISTS (SELECT 1 FROM session_file WHERE session_id = session.id AND kind = 'masterAudio') AS "
        "has_sound,\n"
        "    EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id) AS listed,\n"
        "    EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id AND NOT in_cloud) AS unsent\n"
        "FROM session WHERE sound_state <> 'inCloud'");
    std::int64_t count = 0;
    for (const auto& row : rows) {
      const Uuid id = row.uuid("id");
      const bool synced =
          answer(database, "SELECT EXISTS (SELECT 1 FROM sync_record WHERE record_name = ? AND system_fields IS NOT NULL)",
                 {key.recordName(TolvaCore::rawValue(SyncRecordType::recording), id)}) != 0;
      const bool soundOnlyHere = uploads && SyncColumns::number(row.value("has_sound")) != 0 &&
                                 (SyncColumns::number(row.value("listed")) == 0 ||
                                  SyncColumns::number(row.value("unsent")) != 0);
      if (!synced || soundOnlyHere) ++count;
    }
    return count;
  });
}

}  // namespace tolva::Records
