#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// Why a recognition chunk ends: at a pause, at a dip of the energy inside
// speech, at a forced cut overlapping the next chunk, or at the end of the
// speech. Stored as its raw text.
enum class BoundaryKind { pause, energyValley, forcedOverlap, end };

template <>
struct RawCases<BoundaryKind> {
  static constexpr bool listable = false;
  static constexpr RawCase<BoundaryKind> table[] = {
      {BoundaryKind::pause, "pause"},
      {BoundaryKind::energyValley, "energyValley"},
      {BoundaryKind::forcedOverlap, "forcedOverlap"},
      {BoundaryKind::end, "end"},
  };
};

}  // namespace tolva::TolvaCore
