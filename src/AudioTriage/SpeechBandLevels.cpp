#include "AudioTriage/SpeechBandLevels.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/BiquadDesigns.hpp"
#include "AudioTriage/Decibels.hpp"
#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

namespace {

std::int64_t speechHop(double sampleRate) {
  return std::max<std::int64_t>(std::llround(sampleRate * TriageThresholds::speechHopSeconds), 1);
}

}  // namespace

SpeechBandLevels::SpeechBandLevels(double sampleRate)
    : meter_(BiquadDesigns::bandPass(TriageThresholds::speechBandOrder, TriageThresholds::speechBandLowHz,
                                     TriageThresholds::speechBandHighHz, sampleRate),
             speechHop(sampleRate)) {}

std::vector<double> SpeechBandLevels::windowEnergies() const {
  const std::vector<double>& sums = meter_.energy().sums();
  constexpr std::size_t hops = TriageThresholds::speechWindowHops;
  if (sums.size() < hops) return {};
  const double samples = double(hops) * double(meter_.energy().hop());
  std::vector<double> energies(sums.size() - hops + 1);
  for (std::size_t i = 0; i < energies.size(); ++i) {
    energies[i] = (sums[i] + sums[i + 1] + sums[i + 2]) / samples;
  }
  return energies;
}

std::vector<double> SpeechBandLevels::windowLevelsDB() const {
  std::vector<double> levels = windowEnergies();
  std::transform(levels.begin(), levels.end(), levels.begin(), powerDB);
  return levels;
}

}  // namespace tolva::AudioTriage
