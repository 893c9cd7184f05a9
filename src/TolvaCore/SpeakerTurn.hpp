#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SpeakerID.hpp"

namespace tolva::TolvaCore {

// One stretch in which one speaker talks.
struct SpeakerTurn {
  SpeakerID speaker;
  SampleRange range;

  bool operator==(const SpeakerTurn&) const = default;

  // {"speaker": integer, "range": {...}}, both required.
  Json toJson() const;
  static SpeakerTurn fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
