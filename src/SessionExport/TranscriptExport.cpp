#include "SessionExport/TranscriptExport.hpp"

#include "ReviewUI/ReviewFormat.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

namespace tolva::SessionExport::TranscriptExport {
namespace {

// A long date without time of day in the locale's words and calendar system.
std::string longDate(TolvaCore::Date date, std::string_view locale, const TolvaCore::Calendar& calendar) {
  const icu::Locale where(std::string(locale).c_str());
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, where));
  if (!format) return {};
  const auto zoneID = calendar.timeZoneID();
  format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneID)));
  icu::UnicodeString out;
  format->format(date.unixSeconds() * 1000.0, out);
  std::string text;
  out.toUTF8String(text);
  return text;
}

// "de-DE" and "de_DE" both name German; the review texts are keyed by language.
std::string language(std::string_view locale) {
  return icu::Locale(std::string(locale).c_str()).getLanguage();
}

std::string speakerName(const ReviewUI::ReviewTranscript& transcript, const ReviewUI::ReviewSegment& segment,
                        std::string_view languageCode) {
  const auto speaker = segment.speaker ? transcript.speaker(segment.speaker) : std::nullopt;
  const ReviewUI::SpeakerLabel unknown{ReviewUI::SpeakerLabel::Fixed::unknown};
  const auto& label = speaker ? speaker->label : unknown;
  return label.string(languageCode);
}

}  // namespace

std::string plainText(const ReviewUI::ReviewTranscript& transcript, std::string_view heading, std::string_view locale,
                      const TolvaCore::Calendar& calendar) {
  std::vector<std::string> header;
  if (!heading.empty()) header.emplace_back(heading);
  if (transcript.title && !transcript.title->empty()) header.push_back(*transcript.title);
  if (auto date = longDate(transcript.date, locale, calendar); !date.empty()) header.push_back(std::move(date));

  std::string text;
  for (std::size_t i = 0; i < header.size(); ++i) text += (i ? " \u00B7 " : "") + header[i];
  text += "\n\n";

  const auto languageCode = language(locale);
  for (const auto& item : transcript.items) {
    if (const auto* segment = std::get_if<ReviewUI::ReviewSegment>(&item.value)) {
      text += "[" + ReviewUI::ReviewFormat::clockText(segment->startSeconds, locale) + "] " +
              speakerName(transcript, *segment, languageCode) + ": " + segment->text + "\n";
    } else if (const auto* chapter = std::get_if<ReviewUI::ReviewChapter>(&item.value)) {
      text += "\n" + std::to_string(chapter->number) + ".";
      if (chapter->title) text += " " + *chapter->title;
      text += "\n";
    }
  }
  return text;
}

}  // namespace tolva::SessionExport::TranscriptExport
