#include "Records/OwnerProfile.hpp"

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

OwnerProfile OwnerProfile::empty() {
  return {std::nullopt, std::nullopt, OwnerSettings{TolvaCore::LanguageCode::hebrew(), 120, std::nullopt, {}}};
}

Json OwnerProfile::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "voiceEmbedding", voiceEmbedding);
  TolvaCore::putOptional(json, "enrolledAt", enrolledAt);
  TolvaCore::put(json, "settings", settings);
  return json;
}

OwnerProfile OwnerProfile::fromJson(const Json& json) {
  return {TolvaCore::optional<std::vector<float>>(json, "voiceEmbedding"),
          TolvaCore::optional<TolvaCore::Date>(json, "enrolledAt"),
          TolvaCore::required<OwnerSettings>(json, "settings")};
}

}  // namespace tolva::Records
