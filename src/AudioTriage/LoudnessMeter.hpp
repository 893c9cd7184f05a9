#pragma once
#include <span>

#include "AudioTriage/FilteredHopEnergy.hpp"

namespace tolva::AudioTriage {

// Integrated loudness of one channel after ITU-R BS.1770: K-weighted power
// in 400 ms blocks every 100 ms, gated at -70 LUFS and then 10 dB below the
// mean of what passed.
class LoudnessMeter {
 public:
  // `sampleRate` positive and finite.
  explicit LoudnessMeter(double sampleRate);

  // Feeds samples in order.
  void process(std::span<const double> samples) { meter_.process(samples); }

  // LUFS, at least -120; -120 for silence or no sound. Sound shorter than
  // one block (four hops) is measured whole, without gating.
  double integratedLoudness() const;

 private:
  FilteredHopEnergy meter_;
};

}  // namespace tolva::AudioTriage
