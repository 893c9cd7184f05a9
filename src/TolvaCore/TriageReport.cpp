#include "TolvaCore/TriageReport.hpp"

namespace tolva::TolvaCore {

Json TriageReport::toJson() const {
  Json json = Json::object();
  put(json, "measurements", measurements);
  put(json, "flags", flags);
  put(json, "speakerLevels", speakerLevels);
  return json;
}

TriageReport TriageReport::fromJson(const Json& json) {
  TriageReport report;
  report.measurements = required<TriageMeasurements>(json, "measurements");
  report.flags = required<std::set<TriageFlag>>(json, "flags");
  report.speakerLevels = required<std::vector<SpeakerLevel>>(json, "speakerLevels");
  return report;
}

}  // namespace tolva::TolvaCore
