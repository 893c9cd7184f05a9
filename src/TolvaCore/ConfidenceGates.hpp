#pragma once
#include "TolvaCore/RawRecognition.hpp"

namespace tolva::TolvaCore::ConfidenceGates {

// The thresholds are 32-bit floats and the figures are compared with them in
// 32 bits: in 64 bits a compression ratio of exactly 2.4f (2.4000000954) or a
// no-speech probability of exactly 0.6f would fail against 2.4 and 0.6.
inline constexpr float minimumAverageLogProbability = -1.0f;
inline constexpr float maximumCompressionRatio = 2.4f;
inline constexpr float maximumNoSpeechProbability = 0.6f;

// Whether the three figures lie within the inclusive bounds; a NaN in any of
// them fails.
constexpr bool passes(const RawRecognition& recognition) {
  return recognition.averageLogProbability >= minimumAverageLogProbability &&
         recognition.compressionRatio <= maximumCompressionRatio &&
         recognition.noSpeechProbability <= maximumNoSpeechProbability;
}

}  // namespace tolva::TolvaCore::ConfidenceGates
