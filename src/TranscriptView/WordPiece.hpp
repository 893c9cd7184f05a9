#pragma once
#include "ReviewUI/ReviewSegment.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::TranscriptView {

// One word of a segment as the row shows it: clicked to play from its time,
// split before at its offset, underlined when uncertain.
struct WordPiece {
  std::string text;  // trimmed, never empty
  double startSeconds = 0;
  bool isUncertain = false;
  // Characters of the segment's display text before the word.
  std::int64_t startOffset = 0;

  bool operator==(const WordPiece&) const = default;

  // The segment's words in reading order: from its spoken words when they
  // cover the runs' characters exactly, else from an even spread over its span.
  static std::vector<WordPiece> pieces(const ReviewUI::ReviewSegment& segment);
};

}  // namespace tolva::TranscriptView
