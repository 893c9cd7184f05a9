#include "Records/OwnerSettings.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json OwnerSettings::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "defaultLanguage", defaultLanguage);
  TolvaCore::put(json, "autoLockSeconds", autoLockSeconds);
  TolvaCore::putOptional(json, "lastMinimizationReviewAt", lastMinimizationReviewAt);
  TolvaCore::put(json, "values", values);
  return json;
}

OwnerSettings OwnerSettings::fromJson(const Json& json) {
  return {TolvaCore::required<TolvaCore::LanguageCode>(json, "defaultLanguage"),
          TolvaCore::required<std::int64_t>(json, "autoLockSeconds"),
          TolvaCore::optional<TolvaCore::Date>(json, "lastMinimizationReviewAt"),
          TolvaCore::required<std::map<std::string, std::string>>(json, "values")};
}

}  // namespace tolva::Records
