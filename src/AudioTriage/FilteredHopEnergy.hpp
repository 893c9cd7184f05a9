#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "AudioTriage/HopEnergy.hpp"
#include "Conditioning/Biquad.hpp"
#include "Conditioning/BiquadCascade.hpp"

namespace tolva::AudioTriage {

// A weighting filter followed by per-hop energies: the common body of the
// speech-band and loudness meters. The filter state runs on across calls,
// so a signal fed in blocks gives the same sums as fed at once.
class FilteredHopEnergy {
 public:
  FilteredHopEnergy(std::vector<Conditioning::Biquad> sections, std::int64_t hop);

  // Filters the samples and adds the filtered values to the hop sums.
  void process(std::span<const double> samples);

  const HopEnergy& energy() const { return energy_; }

 private:
  Conditioning::BiquadCascade filter_;
  HopEnergy energy_;
  std::vector<double> scratch_;  // reused for the filter output
};

}  // namespace tolva::AudioTriage
