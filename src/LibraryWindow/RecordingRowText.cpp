#include "LibraryWindow/RecordingRowText.hpp"

#include "LibraryUI/LibraryFormat.hpp"
#include "LibraryUI/LibraryStrings.hpp"
#include "LibraryWindow/DayWords.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/numberformatter.h>

namespace tolva::LibraryWindow::RecordingRowText {

namespace {

using LibraryUI::LibraryRecording;
using LibraryUI::localized;
using Status = LibraryRecording::Status;

std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("-_")); }

std::string percentText(double fraction, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                             .unit(icu::NoUnit::percent())
                             .scale(icu::number::Scale::powerOfTen(2))
                             .precision(icu::number::Precision::integer())
                             .formatDouble(fraction, status);
  std::string text;
  formatted.toString(status).toUTF8String(text);
  return U_SUCCESS(status) ? text : std::to_string(static_cast<int>(fraction * 100)) + "%";
}

std::string joined(const std::string& left, const std::string& right, const std::string& language) {
  return TolvaCore::fillPlaces(localized("%@ · %@", language), {left, right});
}

}  // namespace

std::optional<StatusText> statusText(const Status& status, const std::string& locale) {
  const auto language = languageOf(locale);
  if (const auto* transcribing = std::get_if<Status::Transcribing>(&status.value)) {
    if (!transcribing->fraction) return StatusText{localized("Transcribing", language), Tone::caution};
    return StatusText{TolvaCore::fillPlaces(localized("Transcribing %@", language),
                                            {percentText(*transcribing->fraction, locale)}),
                      Tone::caution};
  }
  if (const auto* toCheck = std::get_if<Status::ToCheck>(&status.value)) {
    if (toCheck->places < 1) return std::nullopt;
    return StatusText{TolvaCore::withNumber(localized("%lld to check", language), toCheck->places), Tone::caution};
  }
  if (std::holds_alternative<Status::Waiting>(status.value))
    return StatusText{localized("Waiting", language), Tone::secondary};
  if (std::holds_alternative<Status::WaitingForAnotherDevice>(status.value))
    return StatusText{localized("Waiting for another device", language), Tone::secondary};
  return std::nullopt;
}

std::string sourceText(const LibraryUI::LibrarySource& source, SourceStyle style, const std::string& locale) {
  const auto language = languageOf(locale);
  const bool standalone = style == SourceStyle::standalone;
  if (std::holds_alternative<LibraryUI::LibrarySource::Microphone>(source.value))
    return localized(standalone ? "Microphone" : "microphone", language);
  if (std::holds_alternative<LibraryUI::LibrarySource::Imported>(source.value))
    return localized(standalone ? "Imported file" : "imported file", language);
  const auto& app = std::get<LibraryUI::LibrarySource::App>(source.value);
  if (!app.withMicrophone) return app.name;
  return TolvaCore::fillPlaces(localized("%@ and microphone", language), {app.name});
}

std::string originText(const LibraryRecording& recording, const std::string& locale) {
  if (const auto* other = std::get_if<LibraryUI::RecordedOn::OtherDevice>(&recording.recordedOn.value))
    return TolvaCore::fillPlaces(localized("recorded on %@", languageOf(locale)), {other->name});
  return sourceText(recording.source, SourceStyle::inline_, locale);
}

std::string detailLine(const LibraryRecording& recording, TolvaCore::Date now, const std::string& locale,
                       const TolvaCore::Calendar& calendar) {
  const auto language = languageOf(locale);
  const auto mode = LibraryUI::LibraryFormat::libraryTitle(recording.mode, language);
  const auto day = DayWords::text(DayWords::listDay(recording.date, now, calendar), locale, calendar);
  const auto length = LibraryUI::LibraryFormat::durationListText(
      LibraryUI::LibraryFormat::wholeSecondsDuration(recording.durationSeconds), locale);
  return joined(joined(joined(mode, originText(recording, locale), language), day, language), length, language);
}

}  // namespace tolva::LibraryWindow::RecordingRowText
