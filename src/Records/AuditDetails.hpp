#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::Records {

// The few facts an audit entry keeps; all absent by default.
struct AuditDetails {
  std::optional<std::string> recipient;
  std::optional<std::string> note;
  std::optional<std::string> modelID;
  std::optional<std::int64_t> affectedSessions;
  std::optional<TolvaCore::Uuid> deletedFolderID;

  bool operator==(const AuditDetails&) const = default;

  // Present fields only; nothing set is "{}".
  TolvaCore::Json toJson() const;
  static AuditDetails fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
