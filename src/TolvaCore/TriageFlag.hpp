#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// A problem found in a track's sound. The first nine follow from the
// measurements alone, the last five from the speaker levels. Stored as its
// raw text.
enum class TriageFlag {
  clipping,
  dcOffset,
  tooQuiet,
  isolatedTransient,
  highNoiseFloor,
  unstableNoiseFloor,
  gatedBackground,  // almost perfectly silent, as after a noise gate
  compressedSource,
  mainsHum,
  speakerAtRisk,
  speakerLikelyLost,
  speakerLevelDifference,
  largeSpeakerLevelDifference,
  speakerBarelyPresent,
};

template <>
struct RawCases<TriageFlag> {
  static constexpr bool listable = true;
  static constexpr RawCase<TriageFlag> table[] = {
      {TriageFlag::clipping, "clipping"},
      {TriageFlag::dcOffset, "dcOffset"},
      {TriageFlag::tooQuiet, "tooQuiet"},
      {TriageFlag::isolatedTransient, "isolatedTransient"},
      {TriageFlag::highNoiseFloor, "highNoiseFloor"},
      {TriageFlag::unstableNoiseFloor, "unstableNoiseFloor"},
      {TriageFlag::gatedBackground, "gatedBackground"},
      {TriageFlag::compressedSource, "compressedSource"},
      {TriageFlag::mainsHum, "mainsHum"},
      {TriageFlag::speakerAtRisk, "speakerAtRisk"},
      {TriageFlag::speakerLikelyLost, "speakerLikelyLost"},
      {TriageFlag::speakerLevelDifference, "speakerLevelDifference"},
      {TriageFlag::largeSpeakerLevelDifference, "largeSpeakerLevelDifference"},
      {TriageFlag::speakerBarelyPresent, "speakerBarelyPresent"},
  };
};

}  // namespace tolva::TolvaCore
