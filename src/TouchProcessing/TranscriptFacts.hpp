#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

#include <cstdint>
#include <vector>

namespace tolva::TouchProcessing {

// What the transcript tells the quality report that the sound check cannot:
// the long silences and how many parts have overlapping speech.
struct TranscriptFacts {
  static constexpr double longSilenceSeconds = 60;

  std::vector<ReviewUI::ReviewPause> longSilences;  // in transcript order
  std::int64_t overlappedSegments = 0;

  static TranscriptFacts of(const ReviewUI::ReviewTranscript& transcript);
  bool operator==(const TranscriptFacts&) const = default;
};

}  // namespace tolva::TouchProcessing
