#pragma once
#include <span>
#include <vector>

#include "AudioTriage/FilteredHopEnergy.hpp"

namespace tolva::AudioTriage {

// The energy of the speech band (300 to 3400 Hz) in 30 ms windows every
// 10 ms, the base of the noise floor and of the speaker levels.
class SpeechBandLevels {
 public:
  // `sampleRate` positive and finite.
  explicit SpeechBandLevels(double sampleRate);

  // Feeds samples in order.
  void process(std::span<const double> samples) { meter_.process(samples); }

  // Mean squares of 30 ms windows every 10 ms: window i starts at hop i and
  // spans three completed hops; empty before three hops are complete.
  std::vector<double> windowEnergies() const;
  // The same windows as levels in dB, at least -120.
  std::vector<double> windowLevelsDB() const;

 private:
  FilteredHopEnergy meter_;
};

}  // namespace tolva::AudioTriage
