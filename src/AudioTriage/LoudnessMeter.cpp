#include "AudioTriage/LoudnessMeter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "AudioTriage/BiquadDesigns.hpp"
#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

namespace {

// 400 ms blocks of 100 ms hops.
constexpr auto blockHops =
    std::size_t(TriageThresholds::loudnessBlockSeconds / TriageThresholds::loudnessHopSeconds + 0.5);
// The mean square of a block at the absolute gate (about 1.17e-7 for
// -70 LUFS, the 0.691 dB offset of the K-weighting undone).
const double absoluteGatePower = std::pow(10.0, (TriageThresholds::absoluteGateLUFS + 0.691) / 10);
const double relativeGateRatio = std::pow(10.0, TriageThresholds::relativeGateDB / 10);

std::int64_t loudnessHop(double sampleRate) {
  return std::max<std::int64_t>(std::llround(sampleRate * TriageThresholds::loudnessHopSeconds), 1);
}

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

}  // namespace

LoudnessMeter::LoudnessMeter(double sampleRate)
    : meter_(BiquadDesigns::kWeighting(sampleRate), loudnessHop(sampleRate)) {}

double LoudnessMeter::integratedLoudness() const {
  const HopEnergy& energy = meter_.energy();
  const std::vector<double>& sums = energy.sums();
  const double hop = double(energy.hop());
  double meanSquare;
  if (sums.size() < blockHops) {
    const double samples = double(sums.size()) * hop + double(energy.filled());
    if (samples <= 0) return TriageThresholds::floorDB;
    meanSquare = (energy.partial() + std::accumulate(sums.begin(), sums.end(), 0.0)) / samples;
  } else {
    std::vector<double> passed;
    for (std::size_t i = 0; i + blockHops <= sums.size(); ++i) {
      const double sum = std::accumulate(sums.begin() + long(i), sums.begin() + long(i + blockHops), 0.0);
      const double power = std::max(sum / (double(blockHops) * hop), 0.0);
      if (power > absoluteGatePower) passed.push_back(power);
    }
    if (passed.empty()) return TriageThresholds::floorDB;
    const double threshold = relativeGateRatio * mean(passed);
    std::erase_if(passed, [threshold](double power) { return !(power > threshold); });
    if (passed.empty()) return TriageThresholds::floorDB;
    meanSquare = mean(passed);
  }
  if (!(meanSquare > 0)) return TriageThresholds::floorDB;
  return std::max(10 * std::log10(meanSquare) - 0.691, TriageThresholds::floorDB);
}

}  // namespace tolva::AudioTriage
