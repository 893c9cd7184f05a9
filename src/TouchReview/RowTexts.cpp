#include "TouchReview/RowTexts.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"

#include <cmath>

namespace tolva::TouchReview::RowTexts {

using TolvaCore::RecordingMode;
using TolvaCore::SegmentFlag;

Concerns concerns(const ReviewUI::ReviewSegment& segment) {
  if (segment.isChecked && segment.hasConcerns()) return {true, {}};
  static constexpr SegmentFlag order[] = {SegmentFlag::overlappedSpeech, SegmentFlag::uncertainSpeaker,
                                          SegmentFlag::lowConfidence, SegmentFlag::weakSignal,
                                          SegmentFlag::forcedSeam};
  Concerns result;
  for (auto flag : order)
    if (segment.flags.contains(flag)) result.tags.push_back(ReviewUI::ReviewFormat::concernLabel(flag));
  return result;
}

std::string pause(const ReviewUI::ReviewPause& pause) {
  const double rounded = std::round(std::max(0.0, pause.durationSeconds));
  return ReviewUI::localized("Silence · ") + ReviewUI::ReviewFormat::positionText(rounded);
}

std::string marker(const ReviewUI::ReviewMarker& marker, RecordingMode mode) {
  if (marker.title && !marker.title->empty()) return *marker.title;
  if (marker.kind == ReviewUI::ReviewMarker::Kind::question) return ReviewUI::localized("A question you marked");
  switch (mode) {
    case RecordingMode::session: return ReviewUI::localized("A moment you marked in the session");
    case RecordingMode::meeting: return ReviewUI::localized("A moment you marked in the meeting");
    case RecordingMode::lecture: return ReviewUI::localized("A moment you marked in the lecture");
    case RecordingMode::conversation: return ReviewUI::localized("A moment you marked in the conversation");
  }
  return {};
}

std::string chapter(const ReviewUI::ReviewChapter& chapter) {
  const auto number = ReviewUI::localizedNumber("Chapter %lld", chapter.number);
  if (!chapter.title || chapter.title->empty()) return number;
  return number + " · \u201C" + *chapter.title + "\u201D";
}

std::string chapterTitle(const ReviewUI::ReviewChapter& chapter) {
  if (chapter.title && !chapter.title->empty()) return *chapter.title;
  return ReviewUI::localizedNumber("Chapter %lld", chapter.number);
}

}  // namespace tolva::TouchReview::RowTexts
