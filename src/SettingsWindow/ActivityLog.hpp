#pragma once
// The activity log as the owner reads it: what happened and when, newest
// first. Only the kind and the date of an entry are read, so no name,
// folder, recording or content can reach the screen.
#include "Records/AuditEntry.hpp"

#include <string>
#include <vector>

namespace tolva::SettingsWindow {

struct ActivityLine {
  TolvaCore::Uuid id;
  std::string text;
  TolvaCore::Date date;
  bool operator==(const ActivityLine&) const = default;
};

std::string auditKindText(Records::AuditKind kind);

// `entries` as the record store reads them, oldest first (by time, then by
// writing order), turned newest first: of two entries of one instant the
// later-written comes first.
std::vector<ActivityLine> activityLines(const std::vector<Records::AuditEntry>& entries);

}  // namespace tolva::SettingsWindow
