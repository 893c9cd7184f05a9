#include "Records/OwnerProfile.hpp"

namespace tolva::Records {

using TolvaCore::Json;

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
