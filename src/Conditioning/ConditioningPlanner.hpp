#pragma once
#include <map>
#include <vector>

#include "TolvaCore/ConditioningPlan.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/TriageReport.hpp"

namespace tolva::Conditioning {

// Turns a track's triage into its conditioning plan. Pure functions of the
// report; they read no sound and never fail.
namespace ConditioningPlanner {

// DC removal and the 70 Hz high-pass always; hum notches, overall gain
// towards -23 LUFS within the noise and peak headroom, per-speaker lifts,
// and the -1.5 dBTP limiter ceiling.
TolvaCore::ConditioningPlan plan(const TolvaCore::TriageReport& report);

// The mains fundamental (60 Hz when the measured hum is a multiple of 60,
// else 50 Hz) and its second and third harmonics; empty without mainsHum.
std::vector<double> notchFrequencies(const TolvaCore::TriageReport& report);

// The overall gain in dB for the report's loudness, noise and peaks.
double overallGain(const TolvaCore::TriageReport& report);

// Quieter speakers lifted towards the loudest, by at most a cap from the
// loudest speaker's signal-to-noise ratio, the noise headroom left after
// `gainDB`, and 24 dB. Empty unless speakerLevelDifference is flagged and
// there are two or more speaker levels.
std::map<TolvaCore::SpeakerID, double> speakerGains(const TolvaCore::TriageReport& report, double gainDB);

}  // namespace ConditioningPlanner

}  // namespace tolva::Conditioning
