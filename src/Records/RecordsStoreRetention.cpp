// Which sessions have reached the end of their keeping periods.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RetentionCalculator.hpp"

#include <algorithm>
#include <map>

namespace tolva::Records {

using TolvaCore::Uuid;

std::vector<RetentionDue> RecordsStore::retentionDue(const TolvaCore::RetentionDefaults& defaults,
                                                     TolvaCore::Date now, const TolvaCore::Calendar& calendar) {
  return read([&](Database& database) {
    const auto rows = database.query(
        "SELECT * FROM session\n"
        "WHERE verified_at IS NOT NULL AND audio_destroyed_at IS NULL\n"
        "  AND EXISTS (SELECT 1 FROM artifact WHERE session_id = session.id AND kind = ?)\n"
        "ORDER BY verified_at, id",
        {TolvaCore::rawValue(ArtifactKind::manifest)});
    std::map<Uuid, Folder> foldersSeen;
    std::vector<RetentionDue> due;
    for (const auto& row : rows) {
      FolderKeyCache cache;
      const auto session = decodeSession(row, database, cache);
      if (!session.verifiedAt) continue;
      auto found = foldersSeen.find(session.folderID);
      if (found == foldersSeen.end()) {
        auto folder = this->folder(database, session.folderID);
        if (!folder) continue;
        found = foldersSeen.emplace(session.folderID, std::move(*folder)).first;
      }
      const Folder& folder = found->second;
      if (folder.kind != TolvaCore::FolderKind::patient && !session.isClinicalMaterial &&
          !folder.retention.audioDaysAfterVerification)
        continue;
      const auto days = folder.retention.audioDaysAfterVerification.value_or(defaults.audioDaysAfterVerification);
      const auto dueDate = TolvaCore::RetentionCalculator::audioDeletionDate(session.verifiedAt, days, calendar);
      if (dueDate && *dueDate <= now) due.push_back({session.id, folder.id, *dueDate});
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const RetentionDue& a, const RetentionDue& b) { return a.dueDate < b.dueDate; });
    return due;
  });
}

std::vector<RetentionDue> RecordsStore::transcriptRetentionDue(const TolvaCore::RetentionDefaults& defaults,
                                                               TolvaCore::Date now,
                                                               const TolvaCore::Calendar& calendar) {
  return read([&](Database& database) {
    std::vector<RetentionDue> due;
    for (const auto& folder : folders(database)) {
      const auto latestRow = database.queryOne("SELECT MAX(started_at) AS latest FROM session WHERE folder_id = ?",
                                               {folder.id});
      const auto latest = latestRow ? latestRow->optionalDate("latest") : std::nullopt;
      if (!latest) continue;
      auto periods = defaults;
      periods.transcriptYears = folder.retention.transcriptYears.value_or(defaults.transcriptYears);
      const auto dueDate = TolvaCore::RetentionCalculator::transcriptDeletionDate(*latest, periods, calendar);
      if (dueDate > now) continue;
      const auto rows = database.query(
          "SELECT * FROM session\n"
          "WHERE folder_id = ?\n"
          "  AND EXISTS (SELECT 1 FROM artifact WHERE session_id = session.id AND kind = ?)\n"
          "ORDER BY started_at, id",
          {folder.id, TolvaCore::rawValue(ArtifactKind::machineTranscript)});
      for (const auto& row : rows) {
        FolderKeyCache cache;
        const auto session = decodeSession(row, database, cache);
        if (folder.kind == TolvaCore::FolderKind::patient || session.isClinicalMaterial)
          due.push_back({session.id, folder.id, dueDate});
      }
    }
    return due;
  });
}

}  // namespace tolva::Records
