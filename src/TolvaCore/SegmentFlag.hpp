#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// A concern attached to a transcript segment for the reviewer: overlapping
// speakers, an unsure recogniser, a chunk cut without a pause, an unclear
// speaker, a faint voice. Stored as its raw text.
enum class SegmentFlag { overlappedSpeech, lowConfidence, forcedSeam, uncertainSpeaker, weakSignal };

template <>
struct RawCases<SegmentFlag> {
  static constexpr bool listable = true;
  static constexpr RawCase<SegmentFlag> table[] = {
      {SegmentFlag::overlappedSpeech, "overlappedSpeech"},
      {SegmentFlag::lowConfidence, "lowConfidence"},
      {SegmentFlag::forcedSeam, "forcedSeam"},
      {SegmentFlag::uncertainSpeaker, "uncertainSpeaker"},
      {SegmentFlag::weakSignal, "weakSignal"},
  };
};

}  // namespace tolva::TolvaCore
