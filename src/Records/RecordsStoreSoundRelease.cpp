// Releasing local copies of sound that other devices recorded and the cloud
// holds, once nobody has used them for a while.
#include "Records/RecordsStore.hpp"
#include "Records/SyncColumns.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

// Recorded on another known device, audio not destroyed, sound here or in
// the cloud, at least one part here.
constexpr std::string_view releaseBase =
    "sound_state IN ('here', 'inCloud') AND audio_destroyed_at IS NULL\n"
    "AND origin_device IS NOT NULL AND origin_device <> (SELECT value FROM sync_state WHERE key = 'device')\n"
    "AND EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id AND here)";

}  // namespace

void RecordsStore::markSoundUsed(const Uuid& sessionID, Date date) {
  write([&](Database& database) {
    database.execute("UPDATE session SET sound_used_at = ? WHERE id = ?", {date, sessionID});
  });
}

std::vector<ReleasableSound> RecordsStore::releasableSounds(Date cutoff, Date now) {
  return write([&](Database& database) {
    std::vector<ReleasableSound> list;
    if (!isSyncEnabled(database)) return list;
    // Sound never used here starts its clock at the first listing.
    database.execute("UPDATE session SET sound_used_at = ? WHERE sound_used_at IS NULL AND " + std::string(releaseBase),
                     {now});
    const auto rows = database.query(
        "SELECT id FROM session\nWHERE " + std::string(releaseBase) +
            " AND sound_used_at < ?\n"
            "  AND NOT EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id AND here AND NOT in_cloud)\n"
            "  AND NOT (transcribe_here AND NOT EXISTS (\n"
            "      SELECT 1 FROM artifact WHERE session_id = session.id AND kind = 'machineTranscript'))\n"
            "ORDER BY sound_used_at, id",
        {cutoff});
    for (const auto& row : rows) {
      ReleasableSound sound{row.uuid("id"), {}};
      for (const auto& part :
           database.query("SELECT file_name FROM sound_part WHERE session_id = ? AND here ORDER BY part_index",
                          {sound.sessionID})) {
        // Part names came from another device; the caller deletes what is named here.
        auto name = part.text("file_name");
        if (!TolvaCore::isPlainPathComponent(name)) throw RecordsError::unreadableRecord();
        sound.fileNames.push_back(std::move(name));
      }
      list.push_back(std::move(sound));
    }
    return list;
  });
}

bool RecordsStore::releaseLocalSound(const Uuid& sessionID, Date cutoff) {
  return write([&](Database& database) {
    // Tested again: the sound may have been used, or a part lost its cloud
    // copy, since it was listed.
    const auto row = database.queryOne(
        "SELECT sound_state IN ('here', 'inCloud') AND sound_used_at < ?\n"
        "  AND origin_device IS NOT NULL AND origin_device <> (SELECT value FROM sync_state WHERE key = 'device')\n"
        "  AND NOT EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id AND here AND NOT in_cloud)\n"
        "FROM session WHERE id = ?",
        {cutoff, sessionID});
    if (!row || SyncColumns::number(row->value(std::size_t{0})) == 0) return false;
    database.execute("UPDATE sound_part SET here = 0 WHERE session_id = ?", {sessionID});
    database.execute("UPDATE session SET sound_state = ? WHERE id = ?", {"inCloud", sessionID});
    database.execute("DELETE FROM session_file WHERE session_id = ? AND kind = ?", {sessionID, "masterAudio"});
    return true;
  });
}

}  // namespace tolva::Records
