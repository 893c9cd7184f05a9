#include "LanguagePacks/Receipt.hpp"

namespace tolva::LanguagePacks {

using TolvaCore::Json;

Json Receipt::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "packID", packID);
  TolvaCore::put(json, "modelID", modelID);
  TolvaCore::put(json, "installedAt", installedAt);
  TolvaCore::putOptional(json, "preparedOnBuild", preparedOnBuild);
  return json;
}

Receipt Receipt::fromJson(const Json& json) {
  return Receipt{
      .packID = TolvaCore::required<std::string>(json, "packID"),
      .modelID = TolvaCore::required<std::string>(json, "modelID"),
      .installedAt = TolvaCore::required<TolvaCore::Date>(json, "installedAt"),
      .preparedOnBuild = TolvaCore::optional<std::string>(json, "preparedOnBuild"),
  };
}

}  // namespace tolva::LanguagePacks
