#pragma once
#include "LibraryUI/LibraryRecording.hpp"
#include "ReviewUI/ProcessingProgress.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tolva::TranscriptView {

// Where the job center stands with a recording's job, as the detail reads it.
struct JobFacts {
  enum class Outcome { waiting, running, finished, stopped, failed };
  Outcome outcome = Outcome::waiting;
  bool isMissingLanguagePack = false;
  double fraction = 0;
  std::optional<double> secondsRemaining = std::nullopt;
  std::optional<ReviewUI::ProcessingPause> pause = std::nullopt;
  bool operator==(const JobFacts&) const = default;
};

// What the detail pane of a recording shows, chosen from its status and
// its job; the first rule that applies wins.
enum class DetailState {
  waitingForAnotherDevice,
  failed,
  processing,
  paused,  // running, held by a pause
  queued,
  recorded,  // not transcribed yet
  readyForReview,
  approved,
};

DetailState detailState(const LibraryUI::LibraryRecording::Status& status, const std::optional<JobFacts>& job,
                        bool isQueuedOrRunning);
bool showsReview(DetailState state);

// The texts of a state that waits for its transcript.
struct DetailTexts {
  std::string title;
  std::string explanation;  // may be empty
  std::string button;       // "Try again", "Transcribe", "Stop" or empty
  bool operator==(const DetailTexts&) const = default;

  static DetailTexts of(DetailState state, const std::optional<JobFacts>& job, std::string_view language = "en");
};

// The bar's value: the fraction within 0 to 1.
double shownFraction(double fraction);
// "About 1 hour, 5 minutes left", never under a minute; none without an
// estimate.
std::optional<std::string> timeLeftText(std::optional<double> seconds, std::string_view locale = "en");
// Why a paused job waits.
std::string pauseText(ReviewUI::ProcessingPause pause, std::string_view language = "en");

}  // namespace tolva::TranscriptView
