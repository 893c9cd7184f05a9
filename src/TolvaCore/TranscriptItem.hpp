#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/SkippedSilence.hpp"
#include "TolvaCore/TranscriptSegment.hpp"

#include <variant>

namespace tolva::TolvaCore {

// One entry of a machine transcript: recognised speech, a pause that
// recognition left out, or a marker set while recording.
struct TranscriptItem {
  std::variant<TranscriptSegment, SkippedSilence, Marker> value;

  // The item's position: the segment's range start, the pause's startSample
  // or the marker's tick.
  Ticks start() const;

  const TranscriptSegment* segment() const { return std::get_if<TranscriptSegment>(&value); }
  const SkippedSilence* pause() const { return std::get_if<SkippedSilence>(&value); }
  const Marker* marker() const { return std::get_if<Marker>(&value); }

  bool operator==(const TranscriptItem&) const = default;

  // {"segment"|"pause"|"marker": {"_0": payload}}. Reading needs exactly one
  // of the three keys (others are ignored), else fails with "Invalid number
  // of keys found, expected one."; the inner object must hold "_0".
  Json toJson() const;
  static TranscriptItem fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
