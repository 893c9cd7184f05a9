#pragma once
#include "ReviewUI/ReviewSegment.hpp"
#include "ReviewUI/SpeakerLabel.hpp"
#include "TouchReview/SegmentDraft.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the part correction screen works out from its part and its draft.
namespace tolva::TouchCorrection::CorrectionTexts {

// The draft the screen opens with: a part the app flagged, or with words it
// was unsure of, starts ticked so that saving it as it is marks it checked.
TouchReview::SegmentDraft initialDraft(const ReviewUI::ReviewSegment& segment);

// "0:12 to 0:19": both ends cut to whole seconds, in the clock pattern.
std::string timeRange(const ReviewUI::ReviewSegment& segment, std::string_view locale = "en");

// The sentences under the text: the unsure words (only while the draft text
// is the part's text), then one per flag in the order overlapping speech,
// uncertain speaker, low confidence, weak signal, cut.
std::vector<std::string> concernNotes(const ReviewUI::ReviewSegment& segment, std::string_view draftText,
                                      std::string_view locale = "en");

// "Speaker: …" with the label the app first chose, only while the draft's
// speaker differs from it; an app speaker not in `speakers`, or none, reads
// as the unknown speaker.
std::optional<std::string> machineSpeakerLine(const ReviewUI::ReviewSegment& segment,
                                              const std::optional<TolvaCore::SpeakerID>& draftSpeaker,
                                              const std::vector<ReviewUI::ReviewSpeaker>& speakers,
                                              std::string_view locale = "en");

std::string saveTitle(bool hasNextToCheck, std::string_view locale = "en");
std::string originalRowTitle(bool showsOriginal, std::string_view locale = "en");

// More than three speakers scroll as chips; up to three share a segmented row.
inline bool picksSpeakerWithChips(std::size_t speakerCount) { return speakerCount > 3; }

// Whether a transcript in `language` runs right to left, whatever the
// interface's direction.
bool isRightToLeft(std::string_view language);

}  // namespace tolva::TouchCorrection::CorrectionTexts
