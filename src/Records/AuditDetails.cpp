#include "Records/AuditDetails.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json AuditDetails::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "recipient", recipient);
  TolvaCore::putOptional(json, "note", note);
  TolvaCore::putOptional(json, "modelID", modelID);
  TolvaCore::putOptional(json, "affectedSessions", affectedSessions);
  TolvaCore::putOptional(json, "deletedFolderID", deletedFolderID);
  return json;
}

AuditDetails AuditDetails::fromJson(const Json& json) {
  return {TolvaCore::optional<std::string>(json, "recipient"), TolvaCore::optional<std::string>(json, "note"),
          TolvaCore::optional<std::string>(json, "modelID"),
          TolvaCore::optional<std::int64_t>(json, "affectedSessions"),
          TolvaCore::optional<TolvaCore::Uuid>(json, "deletedFolderID")};
}

}  // namespace tolva::Records
