#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <cstdint>
#include <string>

namespace tolva::TolvaCore {

// One sound file of a recording track and where it lies on the recording's
// tick clock.
struct RecordingSegment {
  std::string fileName;
  Ticks startTick = 0;
  Ticks tickCount = 0;
  double sampleRate = 0;  // frames per second of the file
  std::int64_t frameCount = 0;

  // [startTick, startTick + tickCount); throws std::logic_error when
  // tickCount is negative or the end overflows 64 bits.
  SampleRange range() const;
  // startTick + tickCount; throws std::logic_error on 64-bit overflow.
  Ticks endTick() const;

  bool operator==(const RecordingSegment&) const = default;

  // All five keys written and required; reading fails with
  // DecodingError::dataCorrupted when tickCount is negative or the end
  // overflows 64 bits.
  Json toJson() const;
  static RecordingSegment fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
