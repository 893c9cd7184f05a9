#pragma once
#include "Records/AuditDetails.hpp"

#include <optional>
#include <string>

namespace tolva::Records {

// The content of a LogEntry record: one audit entry, never changed once made.
struct LogEntrySyncPayload {
  TolvaCore::Uuid id;
  TolvaCore::Date at;
  std::string kind;  // the AuditKind's raw text; read as any text
  std::optional<TolvaCore::Uuid> folderID;
  std::optional<TolvaCore::Uuid> sessionID;
  AuditDetails details;

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "id", id);
    put(json, "at", at);
    put(json, "kind", kind);
    putOptional(json, "folderID", folderID);
    putOptional(json, "sessionID", sessionID);
    put(json, "details", details);
    return json;
  }
  static LogEntrySyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<Uuid>(json, "id"),           required<Date>(json, "at"),
            required<std::string>(json, "kind"),  optional<Uuid>(json, "folderID"),
            optional<Uuid>(json, "sessionID"),    required<AuditDetails>(json, "details")};
  }
};

}  // namespace tolva::Records
