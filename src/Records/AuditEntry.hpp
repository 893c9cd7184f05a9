#pragma once
#include "Records/AuditDetails.hpp"
#include "Records/AuditKind.hpp"
#include "TolvaCore/Date.hpp"

namespace tolva::Records {

// One event of the audit log. Made only by the store.
struct AuditEntry {
  TolvaCore::Uuid id;
  TolvaCore::Date date;
  AuditKind kind = AuditKind::exported;
  std::optional<TolvaCore::Uuid> folderID;  // none for events of the library as a whole
  std::optional<TolvaCore::Uuid> sessionID;
  AuditDetails details;

  bool operator==(const AuditEntry&) const = default;
};

}  // namespace tolva::Records
