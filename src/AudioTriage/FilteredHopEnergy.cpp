#include "AudioTriage/FilteredHopEnergy.hpp"

#include <algorithm>

namespace tolva::AudioTriage {

FilteredHopEnergy::FilteredHopEnergy(std::vector<Conditioning::Biquad> sections, std::int64_t hop)
    : filter_(std::move(sections)), energy_(hop) {}

void FilteredHopEnergy::process(std::span<const double> samples) {
  if (samples.empty()) return;
  if (scratch_.size() < samples.size()) scratch_.assign(samples.size(), 0.0);
  const std::span<double> filtered(scratch_.data(), samples.size());
  std::copy(samples.begin(), samples.end(), filtered.begin());
  filter_.filter(filtered);
  energy_.add(filtered);
}

}  // namespace tolva::AudioTriage
