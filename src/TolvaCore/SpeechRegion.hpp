#pragma once
#include "TolvaCore/Hashing.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"

namespace tolva::TolvaCore {

// A stretch of one track in which speech was detected, with the mean speech
// probability of its detector frames. Probabilities compare as numbers: a
// NaN is never equal, +0 equals −0.
struct SpeechRegion {
  SampleRange range;
  float probability = 0;

  bool operator==(const SpeechRegion&) const = default;

  // {"range", "probability"}, both required.
  Json toJson() const;
  static SpeechRegion fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore

template <>
struct std::hash<tolva::TolvaCore::SpeechRegion> {
  std::size_t operator()(const tolva::TolvaCore::SpeechRegion& region) const noexcept {
    std::size_t seed = std::hash<tolva::TolvaCore::SampleRange>{}(region.range);
    tolva::TolvaCore::hashCombine(seed, tolva::TolvaCore::hashFloat(region.probability));
    return seed;
  }
};
