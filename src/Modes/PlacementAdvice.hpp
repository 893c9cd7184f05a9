#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Modes {

// Where the user is advised to place the recording device; stored as its raw text.
enum class PlacementAdvice { nearQuieterSpeaker, centreOfTable, nearLecturer };

}  // namespace tolva::Modes

template <>
struct tolva::TolvaCore::RawCases<tolva::Modes::PlacementAdvice> {
  static constexpr bool listable = false;
  static constexpr RawCase<Modes::PlacementAdvice> table[] = {
      {Modes::PlacementAdvice::nearQuieterSpeaker, "nearQuieterSpeaker"},
      {Modes::PlacementAdvice::centreOfTable, "centreOfTable"},
      {Modes::PlacementAdvice::nearLecturer, "nearLecturer"},
  };
};
