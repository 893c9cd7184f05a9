// Which device transcribes a recording that may have arrived from another one.
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

TranscriptExpectation RecordsStore::transcriptExpectation(const Uuid& sessionID) {
  return read([&](Database& database) {
    const auto row = database.queryOne(
        "SELECT origin_device, transcribe_here,\n"
        "    EXISTS (SELECT 1 FROM artifact WHERE session_id = session.id AND kind = 'machineTranscript') AS "
        "transcribed\n"
        "FROM session WHERE id = ?",
        {sessionID});
    if (!row) throw RecordsError::sessionNotFound(sessionID);
    if (row->integer("transcribed") != 0) return TranscriptExpectation::present();
    const auto thisDevice = deviceID(database);
    const auto origin = row->optionalUuid("origin_device");
    if (!origin || *origin == thisDevice || row->integer("transcribe_here") != 0) return TranscriptExpectation::here();

    auto others = readDevices(database);
    std::erase_if(others, [&](const SyncDevice& device) { return device.id == thisDevice; });
    for (const auto& device : others)
      if (device.id == *origin && device.canTranscribe()) return TranscriptExpectation::waiting(device);

    // The recording device cannot transcribe: the capable taker seen last,
    // the first in the list among equal times.
    std::optional<SyncDevice> choice;
    for (const auto& device : others)
      if (device.transcribesArrivals && device.canTranscribe() && (!choice || device.lastSeen > choice->lastSeen))
        choice = device;
    return TranscriptExpectation::waiting(choice);
  });
}

void RecordsStore::transcribeHere(const Uuid& sessionID) {
  write([&](Database& database) {
    if (database.execute("UPDATE session SET transcribe_here = 1 WHERE id = ?", {sessionID}) == 0)
      throw RecordsError::sessionNotFound(sessionID);
  });
}

std::vector<Uuid> RecordsStore::arrivalsAwaitingTranscript() {
  return read([&](Database& database) {
    std::vector<Uuid> ids;
    for (const auto& row : database.query(
             "SELECT id FROM session\n"
             "WHERE NOT transcribe_here AND audio_destroyed_at IS NULL\n"
             "  AND origin_device <> (SELECT value FROM sync_state WHERE key = 'device')\n"
             "  AND NOT EXISTS (SELECT 1 FROM artifact WHERE session_id = session.id AND kind = 'machineTranscript')\n"
             "  AND EXISTS (SELECT 1 FROM sound_part WHERE session_id = session.id)\n"
             "ORDER BY started_at, id"))
      ids.push_back(row.uuid("id"));
    return ids;
  });
}

}  // namespace tolva::Records
