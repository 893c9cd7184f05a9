#include "TranscriptView/DetailState.hpp"

#include "ReviewUI/ReviewStrings.hpp"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tolva::TranscriptView {

namespace {

using Status = LibraryUI::LibraryRecording::Status;
using Outcome = JobFacts::Outcome;

std::string text(std::string_view key, std::string_view language) { return ReviewUI::localized(key, language); }

// Hours and minutes in full words, units of zero left out.
std::string hoursAndMinutes(std::int64_t minutes, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::MeasureFormat format(icu::Locale(std::string(locale).c_str()), UMEASFMT_WIDTH_WIDE, status);
  std::vector<icu::Measure> parts;
  if (minutes / 60 > 0) parts.emplace_back(icu::Formattable(minutes / 60), icu::MeasureUnit::createHour(status), status);
  if (minutes % 60 > 0)
    parts.emplace_back(icu::Formattable(minutes % 60), icu::MeasureUnit::createMinute(status), status);
  icu::UnicodeString out;
  icu::FieldPosition position;
  format.formatMeasures(parts.data(), static_cast<int32_t>(parts.size()), out, position, status);
  std::string made;
  if (U_SUCCESS(status)) out.toUTF8String(made);
  return made;
}

}  // namespace

DetailState detailState(const Status& status, const std::optional<JobFacts>& job, bool isQueuedOrRunning) {
  if (std::holds_alternative<Status::ToCheck>(status.value)) return DetailState::readyForReview;
  if (std::holds_alternative<Status::Ready>(status.value)) return DetailState::approved;
  if (std::holds_alternative<Status::WaitingForAnotherDevice>(status.value))
    return DetailState::waitingForAnotherDevice;
  if (job && job->outcome == Outcome::failed) return DetailState::failed;
  if (job && job->outcome == Outcome::running) return job->pause ? DetailState::paused : DetailState::processing;
  return isQueuedOrRunning ? DetailState::queued : DetailState::recorded;
}

bool showsReview(DetailState state) {
  return state == DetailState::readyForReview || state == DetailState::approved;
}

DetailTexts DetailTexts::of(DetailState state, const std::optional<JobFacts>& job, std::string_view language) {
  switch (state) {
    case DetailState::failed:
      if (job && job->isMissingLanguagePack)
        return {text("The language pack is not on this computer", language),
                text("The transcript is prepared on this computer by a language pack. Add it in Settings, under "
                     "Languages. The recording is saved and waits for it.",
                     language),
                text("Try again", language)};
      return {text("The transcript could not be finished", language),
              text("What was finished is saved. The recording itself is untouched.", language),
              text("Try again", language)};
    case DetailState::processing:
      return {text("Transcribing on this computer", language), {}, text("Stop", language)};
    case DetailState::paused:
      return {text("Transcribing on this computer", language),
              job && job->pause ? pauseText(*job->pause, language) : std::string{}, text("Stop", language)};
    case DetailState::queued:
      return {text("Waiting for its turn", language), text("Recordings are transcribed one after another.", language),
              {}};
    case DetailState::recorded:
      return {text("Not transcribed yet", language), {}, text("Transcribe", language)};
    case DetailState::waitingForAnotherDevice:
    case DetailState::readyForReview:
    case DetailState::approved:
      break;
  }
  return {};
}

double shownFraction(double fraction) { return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0); }

std::optional<std::string> timeLeftText(std::optional<double> seconds, std::string_view locale) {
  if (!seconds) return std::nullopt;
  const auto minutes = static_cast<std::int64_t>(std::round(std::max(*seconds, 60.0) / 60));
  const auto language = icu::Locale(std::string(locale).c_str()).getLanguage();
  return ReviewUI::localized("About ", language) + hoursAndMinutes(minutes, locale) +
         ReviewUI::localized(" left", language);
}

std::string pauseText(ReviewUI::ProcessingPause pause, std::string_view language) {
  switch (pause) {
    case ReviewUI::ProcessingPause::phoneTooWarm:
      return text("Paused while this computer cools down.", language);
    case ReviewUI::ProcessingPause::appInBackground:
      return text("Paused while Tolva is in the background.", language);
    case ReviewUI::ProcessingPause::recording:
      return text("Paused while a recording runs.", language);
  }
  return {};
}

}  // namespace tolva::TranscriptView
