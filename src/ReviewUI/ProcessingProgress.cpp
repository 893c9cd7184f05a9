#include "ReviewUI/ProcessingProgress.hpp"

#include "ReviewUI/ReviewStrings.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::ReviewUI {

using TolvaCore::JobStage;

std::string title(ProcessingStep step, std::string_view language) {
  switch (step) {
    case ProcessingStep::checkingQuality: return localized("Checking the recording quality", language);
    case ProcessingStep::correctingLevel: return localized("Correcting the sound level", language);
    case ProcessingStep::findingSpeakers: return localized("Telling the speakers apart", language);
    case ProcessingStep::transcribing: return localized("Transcribing", language);
    case ProcessingStep::attachingWords: return localized("Matching words to speakers", language);
  }
  return {};
}

ProcessingStep stepOf(JobStage stage) {
  switch (stage) {
    case JobStage::recorded:
    case JobStage::triaged: return ProcessingStep::checkingQuality;
    case JobStage::conditioned: return ProcessingStep::correctingLevel;
    case JobStage::speechDetected:
    case JobStage::separated:
    case JobStage::planned: return ProcessingStep::findingSpeakers;
    case JobStage::recognizing: return ProcessingStep::transcribing;
    case JobStage::merged:
    case JobStage::readyForReview: break;
  }
  return ProcessingStep::attachingWords;
}

double weight(ProcessingStep step) {
  switch (step) {
    case ProcessingStep::checkingQuality: return 0.03;
    case ProcessingStep::correctingLevel: return 0.03;
    case ProcessingStep::findingSpeakers: return 0.12;
    case ProcessingStep::transcribing: return 0.8;
    case ProcessingStep::attachingWords: return 0.02;
  }
  return 0;
}

double ProcessingProgress::fraction(JobStage stage, std::int64_t chunksDone, std::int64_t chunksTotal, double stageFraction) {
  if (stage == JobStage::readyForReview) return 1;
  const auto current = stepOf(stage);
  double base = 0;
  for (int s = 0; s < static_cast<int>(current); ++s) base += weight(static_cast<ProcessingStep>(s));
  double f = std::isnan(stageFraction) ? 0 : std::clamp(stageFraction, 0.0, 1.0);
  switch (stage) {
    case JobStage::recorded: f = 0; break;
    case JobStage::speechDetected: f *= 0.3; break;
    case JobStage::separated: f = 0.3 + 0.6 * f; break;
    case JobStage::planned: f = 0.9 + 0.1 * f; break;
    case JobStage::recognizing:
      if (chunksTotal > 0)
        f = std::min(1.0, static_cast<double>(std::max<std::int64_t>(chunksDone, 0)) / static_cast<double>(chunksTotal));
      break;
    default: break;
  }
  return std::min(1.0, base + f * weight(current));
}

std::int64_t ProcessingProgress::currentPart(std::int64_t chunksDone, std::int64_t chunksTotal) {
  std::int64_t part = chunksDone < 0 ? 1 : chunksDone + 1;
  part = std::min(part, chunksTotal);
  if (chunksTotal < 2) part = std::min<std::int64_t>(part, 1);
  return std::max<std::int64_t>(part, 1);
}

std::optional<double> ProcessingEstimate::secondsRemaining(std::int64_t chunksDone, std::int64_t chunksTotal,
                                                           double elapsedSeconds) {
  if (chunksTotal <= 0 || chunksDone < minimumChunks || !(elapsedSeconds >= minimumSeconds)) return std::nullopt;
  const auto left = std::max<std::int64_t>(chunksTotal - chunksDone, 0);
  return elapsedSeconds / static_cast<double>(chunksDone) * static_cast<double>(left);
}

std::optional<double> ProcessingEstimate::secondsRemaining(std::optional<double> expectedTotalSeconds, double fraction) {
  if (!expectedTotalSeconds || !std::isfinite(*expectedTotalSeconds) || *expectedTotalSeconds <= 0) return std::nullopt;
  if (std::isnan(fraction) || fraction < 0) return *expectedTotalSeconds;
  return *expectedTotalSeconds * (1 - std::min(fraction, 1.0));
}

std::optional<std::int64_t> ProcessingEstimate::minutesLeft(double seconds) {
  if (!(seconds >= 60)) return std::nullopt;
  return static_cast<std::int64_t>(std::ceil(seconds / 60));
}

}  // namespace tolva::ReviewUI
