#include "Records/RetentionSettings.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json RetentionSettings::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "audioDaysAfterVerification", audioDaysAfterVerification);
  TolvaCore::putOptional(json, "transcriptYears", transcriptYears);
  return json;
}

RetentionSettings RetentionSettings::fromJson(const Json& json) {
  return {TolvaCore::optional<std::int64_t>(json, "audioDaysAfterVerification"),
          TolvaCore::optional<std::int64_t>(json, "transcriptYears")};
}

}  // namespace tolva::Records
