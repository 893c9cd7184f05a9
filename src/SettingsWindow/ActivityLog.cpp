#include "SettingsWindow/ActivityLog.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsWindow {

using Records::AuditKind;

std::string auditKindText(AuditKind kind) {
  switch (kind) {
    case AuditKind::importReminderShown: return SettingsUI::localized("Reminder shown after an import");
    case AuditKind::aiDraftProduced: return SettingsUI::localized("Draft transcript written by the model");
    case AuditKind::transcriptVerified: return SettingsUI::localized("Transcript approved");
    case AuditKind::exported: return SettingsUI::localized("Transcript exported");
    case AuditKind::audioDestroyed: return SettingsUI::localized("Recording deleted");
    case AuditKind::sessionDeleted: return SettingsUI::localized("Recording and transcript deleted");
    case AuditKind::folderDeleted: return SettingsUI::localized("Folder deleted");
    case AuditKind::minimizationReviewed: return SettingsUI::localized("Yearly review of kept data done");
  }
  return {};
}

std::vector<ActivityLine> activityLines(const std::vector<Records::AuditEntry>& entries) {
  std::vector<ActivityLine> lines;
  lines.reserve(entries.size());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    lines.push_back({entry->id, auditKindText(entry->kind), entry->date});
  return lines;
}

}  // namespace tolva::SettingsWindow
