#include "TranscriptView/DetailState.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using Status = LibraryUI::LibraryRecording::Status;
using Outcome = JobFacts::Outcome;

TEST(DetailState, ChosenFromStatusThenJob) {
  const JobFacts failed{.outcome = Outcome::failed};
  const JobFacts running{.outcome = Outcome::running, .fraction = 0.4};
  const JobFacts held{.outcome = Outcome::running, .fraction = 0.4, .pause = ReviewUI::ProcessingPause::phoneTooWarm};
  struct Case {
    Status status;
    std::optional<JobFacts> job;
    bool queued;
    DetailState expected;
  };
  for (const auto& c : std::vector<Case>{
           {{Status::WaitingForAnotherDevice{}}, failed, true, DetailState::waitingForAnotherDevice},
           {{Status::Transcribing{}}, failed, true, DetailState::failed},
           {{Status::Transcribing{0.4}}, running, true, DetailState::processing},
           {{Status::Transcribing{0.4}}, held, true, DetailState::paused},
           {{Status::Transcribing{}}, std::nullopt, true, DetailState::queued},
           {{Status::Waiting{}}, JobFacts{.outcome = Outcome::stopped}, true, DetailState::queued},
           {{Status::Transcribing{}}, std::nullopt, false, DetailState::recorded},
           {{Status::Waiting{}}, JobFacts{.outcome = Outcome::stopped}, false, DetailState::recorded},
           {{Status::ToCheck{3}}, std::nullopt, false, DetailState::readyForReview},
           {{Status::Ready{}}, failed, false, DetailState::approved}})
    EXPECT_EQ(detailState(c.status, c.job, c.queued), c.expected) << int(c.expected);
}

TEST(DetailState, Texts) {
  const JobFacts missing{.outcome = Outcome::failed, .isMissingLanguagePack = true};
  auto texts = DetailTexts::of(DetailState::failed, missing);
  EXPECT_EQ(texts.title, "The language pack is not on this computer");
  EXPECT_EQ(texts.button, "Try again");
  texts = DetailTexts::of(DetailState::failed, JobFacts{.outcome = Outcome::failed});
  EXPECT_EQ(texts.title, "The transcript could not be finished");
  EXPECT_EQ(texts.button, "Try again");
  EXPECT_EQ(DetailTexts::of(DetailState::queued, std::nullopt),
            (DetailTexts{"Waiting for its turn", "Recordings are transcribed one after another.", ""}));
  EXPECT_EQ(DetailTexts::of(DetailState::recorded, std::nullopt).button, "Transcribe");
  const JobFacts held{.outcome = Outcome::running, .pause = ReviewUI::ProcessingPause::recording};
  EXPECT_EQ(DetailTexts::of(DetailState::paused, held).explanation, "Paused while a recording runs.");
}

TEST(DetailState, ProgressValues) {
  EXPECT_EQ(shownFraction(-0.2), 0);
  EXPECT_EQ(shownFraction(1.7), 1);
  EXPECT_EQ(shownFraction(0.25), 0.25);
  EXPECT_EQ(timeLeftText(std::nullopt), std::nullopt);
  EXPECT_EQ(timeLeftText(30), "About 1 minute left");
  EXPECT_EQ(timeLeftText(3600 + 5 * 60), "About 1 hour, 5 minutes left");
  EXPECT_EQ(timeLeftText(7200), "About 2 hours left");
}

}  // namespace
}  // namespace tolva::TranscriptView
