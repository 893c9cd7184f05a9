#include "ReviewUI/Samples/SampleProcessingJob.hpp"
#include "TouchProcessing/ProcessingScreenTexts.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva;
using namespace tolva::TouchProcessing;
using ReviewUI::ProcessingPause;
using ReviewUI::ProcessingStep;
using ReviewUI::SampleProcessingJob;
using TolvaCore::JobStage;

namespace {

SampleProcessingJob job(JobStage stage, std::int64_t done = 0, std::int64_t total = 0,
                        std::optional<ProcessingPause> pause = {}, std::optional<double> seconds = {}) {
  return SampleProcessingJob({stage, done, total, seconds, pause, false, std::nullopt});
}

std::vector<StepState> states(const SampleProcessingJob& source) {
  std::vector<StepState> all;
  for (const auto& row : ProcessingScreenTexts::stepRows(source)) all.push_back(row.state);
  return all;
}

}  // namespace

TEST(ProcessingScreenTextsTest, CurrentStepFollowsTheStageAndPausesMarkIt) {
  using S = StepState;
  const struct {
    JobStage stage;
    std::optional<ProcessingPause> pause;
    std::vector<StepState> states;
  } cases[] = {
      {JobStage::recorded, {}, {S::current, S::waiting, S::waiting, S::waiting, S::waiting}},
      {JobStage::triaged, {}, {S::current, S::waiting, S::waiting, S::waiting, S::waiting}},
      {JobStage::conditioned, {}, {S::done, S::current, S::waiting, S::waiting, S::waiting}},
      {JobStage::planned, {}, {S::done, S::done, S::current, S::waiting, S::waiting}},
      {JobStage::recognizing, ProcessingPause::recording, {S::done, S::done, S::done, S::paused, S::waiting}},
      {JobStage::merged, {}, {S::done, S::done, S::done, S::done, S::current}},
      {JobStage::readyForReview, ProcessingPause::phoneTooWarm, {S::done, S::done, S::done, S::done, S::done}},
  };
  for (const auto& k : cases) EXPECT_EQ(states(job(k.stage, 0, 0, k.pause)), k.states) << static_cast<int>(k.stage);
  EXPECT_EQ(ProcessingScreenTexts::stateValue(S::paused), "Paused");
  EXPECT_EQ(ProcessingScreenTexts::stateValue(S::done), "Completed");
}

TEST(ProcessingScreenTextsTest, PartDetailOnlyWhileTranscribingAndNeverPastTheTotal) {
  const struct {
    std::int64_t done, total;
    std::optional<std::string> detail;
  } cases[] = {
      {4, 10, "Part 5 of 10"}, {7, 7, "Part 7 of 7"}, {-3, 5, "Part 1 of 5"}, {0, 0, std::nullopt},
  };
  for (const auto& k : cases) {
    const auto rows = ProcessingScreenTexts::stepRows(job(JobStage::recognizing, k.done, k.total, ProcessingPause::recording));
    EXPECT_EQ(rows[3].detail, k.detail) << k.done << " of " << k.total;
    EXPECT_EQ(rows[2].detail, std::nullopt);
  }
  EXPECT_EQ(ProcessingScreenTexts::stepRows(job(JobStage::merged, 4, 10))[3].detail, std::nullopt);
}

TEST(ProcessingScreenTextsTest, TimeLeftByTheFirstRuleThatApplies) {
  const struct {
    const char* what;
    SampleProcessingJob source;
    const char* text;
  } cases[] = {
      {"finished", job(JobStage::readyForReview, 0, 0, {}, 500), "Finished"},
      {"paused", job(JobStage::recognizing, 0, 0, ProcessingPause::appInBackground, 500), "Paused"},
      {"no estimate", job(JobStage::recognizing), "Working out the time left…"},
      {"59.9 s", job(JobStage::recognizing, 0, 0, {}, 59.9), "Less than a minute left"},
      {"60 s", job(JobStage::recognizing, 0, 0, {}, 60), "About 1 minutes left"},
      {"61 s", job(JobStage::recognizing, 0, 0, {}, 61), "About 2 minutes left"},
      {"120 s", job(JobStage::recognizing, 0, 0, {}, 120), "About 2 minutes left"},
      {"120.5 s", job(JobStage::recognizing, 0, 0, {}, 120.5), "About 3 minutes left"},
      {"negative", job(JobStage::recognizing, 0, 0, {}, -5), "Less than a minute left"},
  };
  for (const auto& k : cases) EXPECT_EQ(ProcessingScreenTexts::timeLeft(k.source), k.text) << k.what;
}

TEST(ProcessingScreenTextsTest, DisplayedFractionIsClampedAndWholeOnceFinished) {
  auto running = SampleProcessingJob::transcribing();
  EXPECT_NEAR(ProcessingScreenTexts::displayedFraction(*running), 0.18 + 0.8 * 61 / 148, 1e-9);
  EXPECT_EQ(ProcessingScreenTexts::percentText(ProcessingScreenTexts::displayedFraction(*running)), "51%");
  EXPECT_EQ(ProcessingScreenTexts::percentText(0.004), "0%");
  EXPECT_EQ(ProcessingScreenTexts::displayedFraction(*SampleProcessingJob::finished()), 1);
  EXPECT_EQ(ProcessingScreenTexts::displayedFraction(*SampleProcessingJob::starting()), 0);
}

TEST(ProcessingScreenTextsTest, OneNoteAPauseFirstThenTheModelThenHeat) {
  SampleProcessingJob both({JobStage::recognizing, 1, 3, std::nullopt, std::nullopt, true, std::nullopt});
  EXPECT_EQ(ProcessingScreenTexts::note(both)->title, "Going slower while the phone is warm");
  EXPECT_EQ(ProcessingScreenTexts::note(both)->tone, NoteTone::calm);
  both.setPause(ProcessingPause::phoneTooWarm);
  EXPECT_EQ(ProcessingScreenTexts::note(both)->title, "Paused: the phone is too warm");
  EXPECT_EQ(ProcessingScreenTexts::note(both)->tone, NoteTone::caution);
  both.setPause(ProcessingPause::recording);
  EXPECT_EQ(ProcessingScreenTexts::note(both)->systemImage, "mic");
  const auto plain = ProcessingScreenTexts::note(*SampleProcessingJob::starting());
  EXPECT_EQ(plain->title, "Best to keep Tolva open");
  EXPECT_EQ(plain->systemImage, std::nullopt);
  EXPECT_EQ(ProcessingScreenTexts::note(*SampleProcessingJob::finished()), std::nullopt);
  EXPECT_EQ(ProcessingScreenTexts::correctionsText(0), "No corrections");
  EXPECT_EQ(ProcessingScreenTexts::correctionsText(3), "3 corrections");
}

TEST(ProcessingScreenTextsTest, TopLineIsolatesTheFolderName) {
  const auto calendar = TolvaCore::Calendar::gregorian("UTC");
  const auto date = calendar.date({2026, 11, 9, 12, 0, 0}).value();
  EXPECT_EQ(ProcessingScreenTexts::topLine("ר. ל.", date, 3128, calendar), "\u2068ר. ל.\u2069 · 11/9/2026 · 52 min");
  EXPECT_EQ(ProcessingScreenTexts::topLine("Team", date, 3725, calendar), "\u2068Team\u2069 · 11/9/2026 · 1 hr, 2 min");
}
