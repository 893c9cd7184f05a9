#pragma once
#include "ReviewUI/ReviewTranscript.hpp"
#include "TolvaCore/Calendar.hpp"

#include <optional>
#include <string>
#include <string_view>

// The transcript view's own texts and rules beside its rows.
namespace tolva::TranscriptView::TranscriptTexts {

// The title, else the date in the long date style with the short time.
std::string title(const ReviewUI::ReviewTranscript& transcript, std::string_view locale,
                  const TolvaCore::Calendar& calendar);
// "3 places to check"; none when nothing waits to be checked.
std::optional<std::string> placesToCheck(const ReviewUI::ReviewTranscript& transcript);
// Approved transcripts are read-only only where approval is shown at all.
bool isReadOnly(const ReviewUI::ReviewTranscript& transcript, bool showsApproval);
bool isRightToLeft(const TolvaCore::LanguageCode& language);

std::string pauseText(const ReviewUI::ReviewPause& pause, std::string_view locale = "en");
// "Title · 01:05" or "Marked moment · 01:05".
std::string markerText(const ReviewUI::ReviewMarker& marker, std::string_view locale = "en");
std::string chapterText(const ReviewUI::ReviewChapter& chapter, std::string_view language = "en");

}  // namespace tolva::TranscriptView::TranscriptTexts
