#pragma once
#include "ReviewUI/ReviewSegment.hpp"
#include "ReviewUI/TranscriptEdits.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::TouchReview {

// The correction sheet's working copy of one segment.
struct SegmentDraft {
  std::string text;
  std::optional<TolvaCore::SpeakerID> speaker;
  bool isChecked = false;

  static SegmentDraft of(const ReviewUI::ReviewSegment& segment) { return {segment.text, segment.speaker, segment.isChecked}; }
  // Only what differs from the segment: the text trimmed of white space at
  // both ends, then the speaker, then the checked mark.
  std::vector<ReviewUI::SegmentEdit> edits(const ReviewUI::ReviewSegment& segment) const;
  bool operator==(const SegmentDraft&) const = default;
};

}  // namespace tolva::TouchReview
