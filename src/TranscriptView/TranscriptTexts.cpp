#include "TranscriptView/TranscriptTexts.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "ReviewUI/TranscriptRows.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace tolva::TranscriptView::TranscriptTexts {

namespace {

std::string language(std::string_view locale) { return icu::Locale(std::string(locale).c_str()).getLanguage(); }

}  // namespace

std::string title(const ReviewUI::ReviewTranscript& transcript, std::string_view locale,
                  const TolvaCore::Calendar& calendar) {
  if (transcript.title) return *transcript.title;
  const icu::Locale where(std::string(locale).c_str());
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kLong, icu::DateFormat::kShort, where));
  if (!format) return {};
  format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID())));
  icu::UnicodeString out;
  format->format(transcript.date.unixSeconds() * 1000.0, out);
  std::string text;
  out.toUTF8String(text);
  return text;
}

std::optional<std::string> placesToCheck(const ReviewUI::ReviewTranscript& transcript) {
  const auto count = ReviewUI::CheckQueue::entriesIn(transcript).size();
  if (count == 0) return std::nullopt;
  return ReviewUI::localizedNumber("%lld places to check", static_cast<long long>(count));
}

bool isReadOnly(const ReviewUI::ReviewTranscript& transcript, bool showsApproval) {
  return showsApproval && transcript.isVerified;
}

bool isRightToLeft(const TolvaCore::LanguageCode& code) { return icu::Locale(code.rawValue.c_str()).isRightToLeft(); }

std::string pauseText(const ReviewUI::ReviewPause& pause, std::string_view locale) {
  return ReviewUI::localized("Pause of ", language(locale)) +
         ReviewUI::ReviewFormat::positionText(pause.durationSeconds, locale);
}

std::string markerText(const ReviewUI::ReviewMarker& marker, std::string_view locale) {
  const auto name = marker.title ? *marker.title : ReviewUI::localized("Marked moment", language(locale));
  const auto seconds = std::max(0.0, std::floor(marker.seconds));
  return name + " · " + ReviewUI::ReviewFormat::clockText(seconds, locale);
}

std::string chapterText(const ReviewUI::ReviewChapter& chapter, std::string_view language) {
  if (chapter.title) return *chapter.title;
  return ReviewUI::localizedNumber("Chapter %lld", chapter.number, language);
}

}  // namespace tolva::TranscriptView::TranscriptTexts
