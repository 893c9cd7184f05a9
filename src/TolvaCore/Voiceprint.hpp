#pragma once
#include "TolvaCore/SampleRange.hpp"

#include <vector>

namespace tolva::TolvaCore {

// A voice embedding taken from one stretch of a track. Only passed between
// the speaker separator and its callers; it has no stored form.
struct Voiceprint {
  SampleRange range;
  std::vector<float> vector;

  bool operator==(const Voiceprint&) const = default;
};

}  // namespace tolva::TolvaCore
