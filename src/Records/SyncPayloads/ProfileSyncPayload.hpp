#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolva::Records {

// The content of the Profile record: the owner profile without what stays on
// each device (the automatic lock time and the device-only setting keys).
struct ProfileSyncPayload {
  TolvaCore::LanguageCode defaultLanguage;
  std::optional<TolvaCore::Date> lastMinimizationReviewAt;
  std::map<std::string, std::string> values;
  std::optional<std::vector<float>> voiceEmbedding;
  std::optional<TolvaCore::Date> enrolledAt;
  TolvaCore::Date modifiedAt;
  TolvaCore::Uuid modifiedBy;

  TolvaCore::Json toJson() const {
    using namespace TolvaCore;
    Json json = Json::object();
    put(json, "defaultLanguage", defaultLanguage);
    putOptional(json, "lastMinimizationReviewAt", lastMinimizationReviewAt);
    put(json, "values", values);
    putOptional(json, "voiceEmbedding", voiceEmbedding);
    putOptional(json, "enrolledAt", enrolledAt);
    put(json, "modifiedAt", modifiedAt);
    put(json, "modifiedBy", modifiedBy);
    return json;
  }
  static ProfileSyncPayload fromJson(const TolvaCore::Json& json) {
    using namespace TolvaCore;
    return {required<LanguageCode>(json, "defaultLanguage"),
            optional<Date>(json, "lastMinimizationReviewAt"),
            required<std::map<std::string, std::string>>(json, "values"),
            optional<std::vector<float>>(json, "voiceEmbedding"),
            optional<Date>(json, "enrolledAt"),
            required<Date>(json, "modifiedAt"),
            required<Uuid>(json, "modifiedBy")};
  }
};

}  // namespace tolva::Records
