#pragma once
#include "ReviewUI/ProcessingProgress.hpp"
#include "TolvaCore/Calendar.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the processing screen shows of a job, worked out afresh from the job
// source on every change.
namespace tolva::TouchProcessing {

enum class StepState { done, current, paused, waiting };

struct StepRow {
  ReviewUI::ProcessingStep step;
  StepState state;
  std::optional<std::string> detail;
  bool operator==(const StepRow&) const = default;
};

enum class NoteTone { calm, caution };

// A tinted note: an optional symbol, a bold title and a detail.
struct TitledNote {
  NoteTone tone;
  std::optional<std::string> systemImage;
  std::string title;
  std::string detail;
  bool operator==(const TitledNote&) const = default;
};

namespace ProcessingScreenTexts {

std::string heading(bool isFinished);
// "Folder · 11/9/2026 · 52 min", the folder isolated so that a name in
// another direction keeps the separators in place.
std::string topLine(std::string_view folderName, TolvaCore::Date date, double durationSeconds,
                    const TolvaCore::Calendar& calendar, std::string_view locale = "en");
// 1 once finished; else the fraction within 0 and 1, NaN as 0.
double displayedFraction(const ReviewUI::ProcessingJobSource& job);
std::string percentText(double fraction, std::string_view locale = "en");
std::string timeLeft(const ReviewUI::ProcessingJobSource& job);
// None once the transcript is ready.
std::optional<ReviewUI::ProcessingStep> currentStep(TolvaCore::JobStage stage);
std::vector<StepRow> stepRows(const ReviewUI::ProcessingJobSource& job);
// What a screen reader says of a step's state.
std::string stateValue(StepState state);
// The one note: a pause, the model being prepared, heat, else the advice to
// keep the app open; none once finished.
std::optional<TitledNote> note(const ReviewUI::ProcessingJobSource& job);
std::string correctionsText(std::int64_t corrections);

}  // namespace ProcessingScreenTexts

}  // namespace tolva::TouchProcessing
