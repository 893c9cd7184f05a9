#include "Conditioning/ConditioningPlanner.hpp"

#include <algorithm>
#include <cmath>

#include "Conditioning/ConditioningConstants.hpp"

namespace tolva::Conditioning::ConditioningPlanner {

namespace constants = ConditioningConstants;
using TolvaCore::TriageFlag;

TolvaCore::ConditioningPlan plan(const TolvaCore::TriageReport& report) {
  TolvaCore::ConditioningPlan result;
  result.removeDC = true;
  result.highPassHz = constants::highPassCornerHz;
  result.notchFrequenciesHz = notchFrequencies(report);
  result.gainDB = overallGain(report);
  result.speakerGainDB = speakerGains(report, result.gainDB);
  result.limiterCeilingDBTP = constants::truePeakCeilingDBTP;
  return result;
}

double overallGain(const TolvaCore::TriageReport& report) {
  const auto& m = report.measurements;
  if (!(m.integratedLoudnessLUFS > constants::silenceLoudnessLUFS)) return 0;
  double gain = constants::targetLoudnessLUFS - m.integratedLoudnessLUFS;
  if (gain > 0) {
    gain = std::min(gain, std::max(constants::noiseFloorCeilingDB - m.noiseFloorDB, 0.0));
    // A single click does not hold the boost back: the limiter catches it.
    if (!m.hasIsolatedTransient) {
      gain = std::min(gain, std::max(constants::truePeakCeilingDBTP - m.truePeakDBTP, 0.0));
    }
  }
  return gain;
}

std::vector<double> notchFrequencies(const TolvaCore::TriageReport& report) {
  const auto hum = report.measurements.humFrequencyHz;
  if (!report.flags.contains(TriageFlag::mainsHum) || !hum || !(*hum > 0)) return {};
  const double fundamental = std::fmod(*hum, 60.0) == 0 ? 60.0 : 50.0;
  std::vector<double> notches;
  for (int harmonic = 1; harmonic <= constants::humHarmonics; ++harmonic) {
    notches.push_back(fundamental * harmonic);
  }
  return notches;
}

std::map<TolvaCore::SpeakerID, double> speakerGains(const TolvaCore::TriageReport& report, double gainDB) {
  const auto& levels = report.speakerLevels;
  if (!report.flags.contains(TriageFlag::speakerLevelDifference) || levels.size() < 2) return {};
  const auto* loudest = &levels.front();
  for (const auto& level : levels) {
    if (level.activeLevelDB > loudest->activeLevelDB) loudest = &level;
  }
  const double cap = std::min({loudest->signalToNoiseDB - constants::speakerSNRMarginDB,
                               constants::noiseFloorCeilingDB - (gainDB + report.measurements.noiseFloorDB),
                               constants::maxSpeakerBoostDB});
  std::map<TolvaCore::SpeakerID, double> gains;
  for (const auto& level : levels) {
    gains.insert_or_assign(level.speaker,
                           std::max(0.0, std::min(cap, loudest->activeLevelDB - level.activeLevelDB)));
  }
  return gains;
}

}  // namespace tolva::Conditioning::ConditioningPlanner
