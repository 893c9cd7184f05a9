#pragma once
#include "TolvaCore/JobStage.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::ReviewUI {

// The five steps a processing screen shows, each covering job stages.
enum class ProcessingStep { checkingQuality, correctingLevel, findingSpeakers, transcribing, attachingWords };
std::string title(ProcessingStep step, std::string_view language = "en");
ProcessingStep stepOf(TolvaCore::JobStage stage);
double weight(ProcessingStep step);

enum class ProcessingPause { phoneTooWarm, appInBackground, recording };

// A running job as the processing screens read it.
class ProcessingJobSource {
 public:
  virtual ~ProcessingJobSource() = default;
  virtual TolvaCore::JobStage stage() const = 0;
  virtual double fraction() const = 0;
  virtual std::int64_t chunksDone() const = 0;
  virtual std::int64_t chunksTotal() const = 0;
  virtual std::optional<double> secondsRemaining() const = 0;
  virtual std::optional<ProcessingPause> pause() const = 0;
  virtual bool isSlowedForHeat() const = 0;
  virtual bool isPreparingModel() const = 0;
  virtual std::optional<TolvaCore::TriageReport> triageReport() const = 0;
  bool isFinished() const { return stage() == TolvaCore::JobStage::readyForReview; }
};

namespace ProcessingProgress {
// The overall fraction 0 to 1 from the stage, its own fraction and the chunks.
double fraction(TolvaCore::JobStage stage, std::int64_t chunksDone, std::int64_t chunksTotal, double stageFraction);
// The 1-based chunk being worked on ("part 3 of 12").
std::int64_t currentPart(std::int64_t chunksDone, std::int64_t chunksTotal);
}  // namespace ProcessingProgress

namespace ProcessingEstimate {
inline constexpr std::int64_t minimumChunks = 5;
inline constexpr double minimumSeconds = 15.0;
std::optional<double> secondsRemaining(std::int64_t chunksDone, std::int64_t chunksTotal, double elapsedSeconds);
std::optional<double> secondsRemaining(std::optional<double> expectedTotalSeconds, double fraction);
// Whole minutes rounded up; none under a minute.
std::optional<std::int64_t> minutesLeft(double seconds);
}  // namespace ProcessingEstimate

}  // namespace tolva::ReviewUI
