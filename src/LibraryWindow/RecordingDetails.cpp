#include "LibraryWindow/RecordingDetails.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "LibraryWindow/RecordingRowText.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/locid.h>

#include <algorithm>
#include <cmath>

namespace tolva::LibraryWindow {

RecordingKeeping RecordingKeeping::of(std::optional<std::int64_t> audioDaysAfterApproval,
                                      std::optional<std::int64_t> transcriptYears,
                                      std::optional<TolvaCore::Date> approvedAt, bool soundDeleted,
                                      TolvaCore::Date now) {
  RecordingKeeping keeping{std::nullopt, transcriptYears};
  if (soundDeleted) {
    keeping.sound = Deleted{};
  } else if (!audioDaysAfterApproval) {
  } else if (!approvedAt) {
    keeping.sound = DeletedDaysAfterApproval{*audioDaysAfterApproval};
  } else {
    // A day is exactly 86400 seconds here, not a calendar day.
    const auto deletion = approvedAt->advanced(static_cast<double>(*audioDaysAfterApproval) * 86400.0);
    const double days = std::ceil(deletion.secondsSince(now) / 86400.0);
    keeping.sound = DeletesIn{std::max<std::int64_t>(0, static_cast<std::int64_t>(days))};
  }
  return keeping;
}

namespace DetailsText {

namespace {

using LibraryUI::localized;

std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("-_")); }

}  // namespace

std::string soundQuality(SoundQuality quality, const std::string& language) {
  switch (quality) {
    case SoundQuality::good: return localized("Good", language);
    case SoundQuality::fair: return localized("Fair", language);
    case SoundQuality::poor: return localized("Poor", language);
  }
  return {};
}

std::string cloud(const CloudState& state, const std::string& language) {
  if (std::holds_alternative<CloudState::Waiting>(state.value)) return localized("Waiting to sync", language);
  if (std::holds_alternative<CloudState::Uploading>(state.value)) return localized("Uploading", language);
  if (const auto* synced = std::get_if<CloudState::Synced>(&state.value))
    return localized(synced->withAudio ? "Synced, with audio" : "Synced, transcript only", language);
  return {};
}

std::string keepingSound(const RecordingKeeping::Sound& sound, const std::string& language) {
  if (const auto* after = std::get_if<RecordingKeeping::DeletedDaysAfterApproval>(&sound))
    return TolvaCore::withNumber(localized("The recording is deleted %lld days after approval.", language), after->days);
  if (const auto* in = std::get_if<RecordingKeeping::DeletesIn>(&sound))
    return TolvaCore::withNumber(localized("The recording is deleted in %lld days.", language), in->days);
  return localized("Transcript only, the recording was deleted.", language);
}

std::string transcriptYears(std::int64_t years, const std::string& language) {
  return TolvaCore::withNumber(localized("Transcripts are kept for %lld years after the last session.", language), years);
}

std::string recordedOn(const LibraryUI::RecordedOn& recordedOn, const std::string& language) {
  if (const auto* other = std::get_if<LibraryUI::RecordedOn::OtherDevice>(&recordedOn.value)) return other->name;
  return localized("This computer", language);
}

std::string languageName(const TolvaCore::LanguageCode& code, const std::string& locale) {
  const icu::Locale language(code.rawValue.c_str());
  icu::UnicodeString name;
  language.getDisplayLanguage(icu::Locale(locale.c_str()), name);
  std::string text;
  name.toUTF8String(text);
  // ICU hands an unknown code back as it is; so do we.
  return text.empty() ? code.rawValue : text;
}

std::vector<Row> recordingRows(const RecordingDetails& details, const std::string& locale) {
  const auto language = languageOf(locale);
  std::vector<Row> rows{
      {localized("Source", language),
       RecordingRowText::sourceText(details.source, RecordingRowText::SourceStyle::standalone, locale)},
      {localized("Recorded on", language), recordedOn(details.recordedOn, language)},
  };
  if (details.language) rows.push_back({localized("Language", language), languageName(*details.language, locale)});
  if (details.soundQuality) {
    if (details.microphoneQuality) {
      rows.push_back({localized("Sound quality, you", language), soundQuality(*details.microphoneQuality, language)});
      rows.push_back({localized("Sound quality, the call", language), soundQuality(*details.soundQuality, language)});
    } else {
      rows.push_back({localized("Sound quality", language), soundQuality(*details.soundQuality, language)});
    }
  }
  if (!std::holds_alternative<CloudState::Off>(details.cloud.value))
    rows.push_back({"iCloud", cloud(details.cloud, language)});
  return rows;
}

}  // namespace DetailsText

}  // namespace tolva::LibraryWindow
