#pragma once
#include "ReviewUI/ReviewSegment.hpp"
#include "ReviewUI/TranscriptEdits.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

// The corrections a segment row asks for, as the edits sent to the review
// model; an undoable one comes with the edit that takes it back.
namespace tolva::TranscriptView::SegmentCorrections {

struct Undoable {
  ReviewUI::SegmentEdit edit;
  ReviewUI::SegmentEdit inverse;
  bool operator==(const Undoable&) const = default;
};

// The draft trimmed of white space and line breaks; nothing when that is
// empty or the segment's text already.
std::optional<Undoable> saving(const ReviewUI::ReviewSegment& segment, std::string_view draft);
// Nothing when the segment has that speaker already.
std::optional<Undoable> settingSpeaker(const ReviewUI::ReviewSegment& segment,
                                       std::optional<TolvaCore::SpeakerID> speaker);
// Always sent, also when the segment is in that state already.
Undoable settingChecked(const ReviewUI::ReviewSegment& segment, bool isChecked);

}  // namespace tolva::TranscriptView::SegmentCorrections
