#include "TolvaCore/RetentionDefaults.hpp"

namespace tolva::TolvaCore {

Json RetentionDefaults::toJson() const {
  Json json = Json::object();
  put(json, "audioDaysAfterVerification", audioDaysAfterVerification);
  put(json, "transcriptYears", transcriptYears);
  put(json, "minimizationReviewMonths", minimizationReviewMonths);
  return json;
}

RetentionDefaults RetentionDefaults::fromJson(const Json& json) {
  return {required<std::int64_t>(json, "audioDaysAfterVerification"), required<std::int64_t>(json, "transcriptYears"),
          required<std::int64_t>(json, "minimizationReviewMonths")};
}

}  // namespace tolva::TolvaCore
