#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"

namespace tolva::TolvaCore {

// A stretch of a track left out of recognition, in ticks.
struct SkippedSilence {
  Ticks startSample = 0;
  Ticks endSample = 0;

  // Throws std::logic_error when endSample < startSample.
  SampleRange range() const { return SampleRange(startSample, endSample); }

  bool operator==(const SkippedSilence&) const = default;

  // {"startSample", "endSample"}, both required.
  Json toJson() const;
  static SkippedSilence fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
