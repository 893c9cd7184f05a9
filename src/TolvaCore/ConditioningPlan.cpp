#include "TolvaCore/ConditioningPlan.hpp"

namespace tolva::TolvaCore {

Json ConditioningPlan::toJson() const {
  Json json = Json::object();
  put(json, "removeDC", removeDC);
  putOptional(json, "highPassHz", highPassHz);
  put(json, "notchFrequenciesHz", notchFrequenciesHz);
  put(json, "gainDB", gainDB);
  json["speakerGainDB"] = encodeFlatMap(speakerGainDB);
  put(json, "limiterCeilingDBTP", limiterCeilingDBTP);
  return json;
}

ConditioningPlan ConditioningPlan::fromJson(const Json& json) {
  ConditioningPlan plan;
  plan.removeDC = required<bool>(json, "removeDC");
  plan.highPassHz = optional<double>(json, "highPassHz");
  plan.notchFrequenciesHz = required<std::vector<double>>(json, "notchFrequenciesHz");
  plan.gainDB = required<double>(json, "gainDB");
  plan.speakerGainDB = decodeFlatMap<SpeakerID, double>(requireKey(json, "speakerGainDB"));
  plan.limiterCeilingDBTP = required<double>(json, "limiterCeilingDBTP");
  return plan;
}

}  // namespace tolva::TolvaCore
