#include "Records/FolderDetails.hpp"

namespace tolva::Records {

using TolvaCore::Json;

FolderDetails FolderDetails::of(const Folder& folder) {
  return {folder.displayCode, folder.name,  folder.defaultLanguage,
          folder.retention,   folder.notes, folder.sessionType};
}

Json FolderDetails::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "displayCode", displayCode);
  TolvaCore::put(json, "name", name);
  TolvaCore::put(json, "defaultLanguage", defaultLanguage);
  TolvaCore::put(json, "retention", retention);
  TolvaCore::put(json, "notes", notes);
  TolvaCore::putOptional(json, "sessionType", sessionType);
  return json;
}

FolderDetails FolderDetails::fromJson(const Json& json) {
  return {TolvaCore::required<std::string>(json, "displayCode"),
          TolvaCore::required<std::string>(json, "name"),
          TolvaCore::required<TolvaCore::LanguageCode>(json, "defaultLanguage"),
          TolvaCore::required<RetentionSettings>(json, "retention"),
          TolvaCore::required<std::string>(json, "notes"),
          TolvaCore::optional<TolvaCore::SessionType>(json, "sessionType")};
}

}  // namespace tolva::Records
