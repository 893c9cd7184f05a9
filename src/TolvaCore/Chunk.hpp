#pragma once
#include "TolvaCore/BoundaryKind.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <cstdint>

namespace tolva::TolvaCore {

// One recognition chunk of a track. Despite their names, startSample and
// endSample are ticks, as are the paddings and the overlap.
struct Chunk {
  std::int64_t index = 0;  // position in its plan, from 0
  Ticks startSample = 0;
  Ticks endSample = 0;
  Ticks leadingPadding = 0;
  Ticks trailingPadding = 0;
  BoundaryKind boundary = BoundaryKind::end;
  Ticks overlapWithNext = 0;  // 0 when none

  // Both throw std::logic_error when endSample < startSample.
  SampleRange range() const { return SampleRange(startSample, endSample); }
  double durationSeconds() const { return range().durationSeconds(); }

  bool operator==(const Chunk&) const = default;

  // The seven fields by name, all required; no relation between them is
  // checked on reading.
  Json toJson() const;
  static Chunk fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
