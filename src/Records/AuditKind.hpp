#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Records {

// What an audit entry records; stored as its raw text.
enum class AuditKind {
  importReminderShown,
  aiDraftProduced,
  transcriptVerified,
  exported,
  audioDestroyed,
  sessionDeleted,
  folderDeleted,
  minimizationReviewed,
};

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::AuditKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<Records::AuditKind> table[] = {
      {Records::AuditKind::importReminderShown, "importReminderShown"},
      {Records::AuditKind::aiDraftProduced, "aiDraftProduced"},
      {Records::AuditKind::transcriptVerified, "transcriptVerified"},
      {Records::AuditKind::exported, "exported"},
      {Records::AuditKind::audioDestroyed, "audioDestroyed"},
      {Records::AuditKind::sessionDeleted, "sessionDeleted"},
      {Records::AuditKind::folderDeleted, "folderDeleted"},
      {Records::AuditKind::minimizationReviewed, "minimizationReviewed"},
  };
};
