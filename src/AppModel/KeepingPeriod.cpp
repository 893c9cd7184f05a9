#include "AppModel/KeepingPeriod.hpp"

#include <algorithm>

namespace tolva::AppModel {

namespace {

using TolvaCore::FolderKind;

std::optional<std::int64_t> soundDays(const Records::Session& session, const Records::Folder& folder,
                                      const AppSettings& settings) {
  const auto& retention = settings.privacy.retention;
  const auto folderDays = folder.retention.audioDaysAfterVerification;
  std::optional<std::int64_t> candidate = folderDays;
  if (!retention.keepsAudioForever() && !candidate) candidate = retention.audioDaysAfterApproval();
  if (folder.kind == FolderKind::patient) return candidate;
  if (!settings.featurePolicy().appliesRetention) return std::nullopt;
  if (!folderDays && !session.isClinicalMaterial) return std::nullopt;
  return candidate;
}

}  // namespace

KeepingPeriod KeepingPeriod::of(const Records::Session& session, const Records::Folder& folder,
                                const AppSettings& settings) {
  const auto& retention = settings.privacy.retention;
  std::optional<std::int64_t> years;
  if (folder.kind == FolderKind::patient && !retention.keepsTranscriptsForever()) years = retention.transcriptYears();
  return {soundDays(session, folder, settings), years};
}

TolvaCore::RetentionDefaults keepingDefaults(const AppSettings& settings) {
  const auto& retention = settings.privacy.retention;
  return {retention.keepsAudioForever() ? foreverAudioDays : retention.audioDaysAfterApproval(),
          retention.transcriptYears(), TolvaCore::RetentionDefaults::standard.minimizationReviewMonths};
}

std::vector<Records::RetentionDue> dueInUse(std::vector<Records::RetentionDue> due,
                                            const std::vector<Records::Folder>& folders, Modes::AppUse use) {
  if (Modes::FeaturePolicy::of(use).appliesRetention) return due;
  std::erase_if(due, [&](const Records::RetentionDue& entry) {
    return std::none_of(folders.begin(), folders.end(), [&](const Records::Folder& folder) {
      return folder.id == entry.folderID && folder.kind == FolderKind::patient;
    });
  });
  return due;
}

void removeSoundFiles(const std::vector<Records::SessionFiles>& files, const AppServices::AudioStore& audio) {
  for (const auto& entry : files) audio.removeFiles(entry.sessionID);
}

}  // namespace tolva::AppModel
