#include "TouchProcessing/ProcessingScreenTexts.hpp"

#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/DateText.hpp"
#include "TolvaCore/TextTable.hpp"
#include "TouchProcessing/NumberTexts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolva::TouchProcessing::ProcessingScreenTexts {

using ReviewUI::localized;
using ReviewUI::ProcessingPause;
using ReviewUI::ProcessingStep;
using TolvaCore::JobStage;

namespace {

constexpr std::array allSteps{ProcessingStep::checkingQuality, ProcessingStep::correctingLevel,
                              ProcessingStep::findingSpeakers, ProcessingStep::transcribing,
                              ProcessingStep::attachingWords};

}  // namespace

std::string heading(bool isFinished) {
  return localized(isFinished ? "The transcript is ready" : "Preparing the transcript");
}

std::string topLine(std::string_view folderName, TolvaCore::Date date, double durationSeconds,
                    const TolvaCore::Calendar& calendar, std::string_view locale) {
  const std::string isolated = "\u2068" + std::string(folderName) + "\u2069";
  return TolvaCore::fillPlaces(localized("%@ · %@ · %@"),
                               {isolated, TolvaCore::dateText(date, "yMd", std::string(locale), calendar),
                                NumberTexts::minutes(durationSeconds, locale)});
}

double displayedFraction(const ReviewUI::ProcessingJobSource& job) {
  if (job.isFinished()) return 1;
  const auto fraction = job.fraction();
  return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

std::string percentText(double fraction, std::string_view locale) { return NumberTexts::percent(fraction, 0, 0, locale); }

std::string timeLeft(const ReviewUI::ProcessingJobSource& job) {
  if (job.isFinished()) return localized("Finished");
  if (job.pause()) return localized("Paused");
  const auto seconds = job.secondsRemaining();
  if (!seconds) return localized("Working out the time left…");
  // An endless estimate is shown as a minute count too large to mean anything but "long".
  if (*seconds >= 60)
    return ReviewUI::localizedNumber("About %lld minutes left",
                                     static_cast<long long>(std::min(std::ceil(*seconds / 60), 9.2e18)));
  return localized("Less than a minute left");
}

std::optional<ProcessingStep> currentStep(JobStage stage) {
  if (stage == JobStage::readyForReview) return std::nullopt;
  return ReviewUI::stepOf(stage);
}

std::vector<StepRow> stepRows(const ReviewUI::ProcessingJobSource& job) {
  const auto current = currentStep(job.stage());
  std::vector<StepRow> rows;
  for (const auto step : allSteps) {
    StepState state = StepState::done;
    if (current && step == *current) state = job.pause() ? StepState::paused : StepState::current;
    else if (current && step > *current) state = StepState::waiting;
    std::optional<std::string> detail;
    if (step == ProcessingStep::transcribing && (state == StepState::current || state == StepState::paused) &&
        job.chunksTotal() >= 1) {
      const auto part = std::min(std::max<std::int64_t>(job.chunksDone(), 0) + 1, job.chunksTotal());
      detail = TolvaCore::fillPlaces(localized("Part %lld of %lld"), {std::to_string(part), std::to_string(job.chunksTotal())});
    }
    rows.push_back({step, state, detail});
  }
  return rows;
}

std::string stateValue(StepState state) {
  switch (state) {
    case StepState::done: return localized("Completed");
    case StepState::current: return localized("In progress");
    case StepState::paused: return localized("Paused");
    case StepState::waiting: return localized("Waiting");
  }
  return {};
}

std::optional<TitledNote> note(const ReviewUI::ProcessingJobSource& job) {
  if (job.isFinished()) return std::nullopt;
  const auto made = [](NoteTone tone, std::optional<std::string> symbol, const char* title, const char* detail) {
    return TitledNote{tone, std::move(symbol), localized(title), localized(detail)};
  };
  if (const auto pause = job.pause()) switch (*pause) {
      case ProcessingPause::phoneTooWarm:
        return made(NoteTone::caution, "thermometer.medium", "Paused: the phone is too warm",
                    "Work continues by itself when the phone cools down. Nothing is lost. It cools faster off the "
                    "charger, out of its case and on a hard surface.");
      case ProcessingPause::appInBackground:
        return made(NoteTone::caution, "pause.circle", "Paused while the app was in the background",
                    "Transcription stopped after the last finished part and continues from the same point now that "
                    "the app is open.");
      case ProcessingPause::recording:
        return made(NoteTone::caution, "mic", "Waiting while you record",
                    "Transcription carries on from the same point when the recording ends, so the recording has the "
                    "phone to itself.");
    }
  if (job.isPreparingModel())
    return made(NoteTone::caution, "cpu", "Preparing the speech model for this device",
                "This happens once after an update and takes a few minutes. Keep Tolva open and in front until the "
                "first part is done: in the background it can take much longer.");
  if (job.isSlowedForHeat())
    return made(NoteTone::calm, "thermometer.medium", "Going slower while the phone is warm",
                "The work goes on, with a short rest after each part. The phone cools faster off the charger, out of "
                "its case and on a hard surface.");
  return made(NoteTone::calm, std::nullopt, "Best to keep Tolva open",
              "The transcript is ready soonest with the app open, and the screen stays on meanwhile. If you leave, the "
              "work goes on more slowly where the phone allows it, and otherwise continues from the same point when "
              "you come back.");
}

std::string correctionsText(std::int64_t corrections) {
  if (corrections == 0) return localized("No corrections");
  return ReviewUI::localizedNumber("%lld corrections", corrections);
}

}  // namespace tolva::TouchProcessing::ProcessingScreenTexts
