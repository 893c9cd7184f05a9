#include "TranscriptView/SegmentCorrections.hpp"

#include "TolvaCore/TextTrimming.hpp"

namespace tolva::TranscriptView::SegmentCorrections {

using ReviewUI::SegmentEdit;

std::optional<Undoable> saving(const ReviewUI::ReviewSegment& segment, std::string_view draft) {
  const std::string text(TolvaCore::trimmingWhitespaceAndNewlines(draft));
  if (text.empty() || text == segment.text) return std::nullopt;
  return Undoable{{SegmentEdit::SetText{segment.id, text}}, {SegmentEdit::SetText{segment.id, segment.text}}};
}

std::optional<Undoable> settingSpeaker(const ReviewUI::ReviewSegment& segment,
                                       std::optional<TolvaCore::SpeakerID> speaker) {
  if (speaker == segment.speaker) return std::nullopt;
  return Undoable{{SegmentEdit::SetSpeaker{segment.id, speaker}},
                  {SegmentEdit::SetSpeaker{segment.id, segment.speaker}}};
}

Undoable settingChecked(const ReviewUI::ReviewSegment& segment, bool isChecked) {
  return {{SegmentEdit::SetChecked{segment.id, isChecked}}, {SegmentEdit::SetChecked{segment.id, !isChecked}}};
}

}  // namespace tolva::TranscriptView::SegmentCorrections
