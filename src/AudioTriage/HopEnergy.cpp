#include "AudioTriage/HopEnergy.hpp"

#include <algorithm>

#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

HopEnergy::HopEnergy(std::int64_t hop) : hop_(hop) {
  TolvaCore::precondition(hop >= 1, "a hop holds at least one sample");
}

void HopEnergy::add(std::span<const double> samples) {
  std::size_t at = 0;
  while (at < samples.size()) {
    const std::size_t take = std::min<std::size_t>(samples.size() - at, static_cast<std::size_t>(hop_ - filled_));
    double sum = 0;
    for (std::size_t i = at; i < at + take; ++i) sum += samples[i] * samples[i];
    partial_ += sum;
    filled_ += static_cast<std::int64_t>(take);
    at += take;
    if (filled_ == hop_) {
      sums_.push_back(partial_);
      partial_ = 0;
      filled_ = 0;
    }
  }
}

}  // namespace tolva::AudioTriage
