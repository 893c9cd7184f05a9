#include "TolvaCore/TriageMeasurements.hpp"

namespace tolva::TolvaCore {

Json TriageMeasurements::toJson() const {
  Json json = Json::object();
  put(json, "durationSeconds", durationSeconds);
  put(json, "integratedLoudnessLUFS", integratedLoudnessLUFS);
  put(json, "truePeakDBTP", truePeakDBTP);
  put(json, "clippedFraction", clippedFraction);
  put(json, "dcOffsetDB", dcOffsetDB);
  put(json, "noiseFloorDB", noiseFloorDB);
  put(json, "noiseFloorJumpDB", noiseFloorJumpDB);
  putOptional(json, "humProminenceDB", humProminenceDB);
  putOptional(json, "humFrequencyHz", humFrequencyHz);
  putOptional(json, "bandwidthHz", bandwidthHz);
  put(json, "hasIsolatedTransient", hasIsolatedTransient);
  putOptional(json, "sourceCodec", sourceCodec);
  put(json, "sourceIsLossy", sourceIsLossy);
  return json;
}

TriageMeasurements TriageMeasurements::fromJson(const Json& json) {
  TriageMeasurements m;
  m.durationSeconds = required<double>(json, "durationSeconds");
  m.integratedLoudnessLUFS = required<double>(json, "integratedLoudnessLUFS");
  m.truePeakDBTP = required<double>(json, "truePeakDBTP");
  m.clippedFraction = required<double>(json, "clippedFraction");
  m.dcOffsetDB = required<double>(json, "dcOffsetDB");
  m.noiseFloorDB = required<double>(json, "noiseFloorDB");
  m.noiseFloorJumpDB = required<double>(json, "noiseFloorJumpDB");
  m.humProminenceDB = optional<double>(json, "humProminenceDB");
  m.humFrequencyHz = optional<double>(json, "humFrequencyHz");
  m.bandwidthHz = optional<double>(json, "bandwidthHz");
  m.hasIsolatedTransient = required<bool>(json, "hasIsolatedTransient");
  m.sourceCodec = optional<std::string>(json, "sourceCodec");
  m.sourceIsLossy = required<bool>(json, "sourceIsLossy");
  return m;
}

}  // namespace tolva::TolvaCore
