#include "ReviewUI/Samples/SampleProcessingJob.hpp"

#include "ReviewUI/Samples/SampleTriage.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using ReviewUI::ProcessingPause;
using ReviewUI::SampleProcessingJob;
using TolvaCore::JobStage;

namespace {

TEST(SampleProcessingJobTest, TheReadyMadeSituations) {
  struct Case {
    const char* name;
    std::unique_ptr<SampleProcessingJob> job;
    JobStage stage;
    std::int64_t chunksDone, chunksTotal;
    std::optional<double> secondsRemaining;
    std::optional<ProcessingPause> pause;
    bool slowed;
    bool hasTriage;
    double fraction;
  };
  const double midway = 0.18 + 0.8 * 61 / 148;  // about 0.5097
  Case cases[] = {
      {"starting", SampleProcessingJob::starting(), JobStage::triaged, 0, 0, std::nullopt, std::nullopt, false, false,
       0},
      {"transcribing", SampleProcessingJob::transcribing(), JobStage::recognizing, 61, 148, 228, std::nullopt, false,
       true, midway},
      {"slowedForHeat", SampleProcessingJob::slowedForHeat(), JobStage::recognizing, 61, 148, 340, std::nullopt, true,
       true, midway},
      {"paused", SampleProcessingJob::paused(ProcessingPause::phoneTooWarm), JobStage::recognizing, 61, 148, 228,
       ProcessingPause::phoneTooWarm, false, true, midway},
      {"finished", SampleProcessingJob::finished(), JobStage::readyForReview, 148, 148, std::nullopt, std::nullopt,
       false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.job->stage(), c.stage);
    EXPECT_EQ(c.job->chunksDone(), c.chunksDone);
    EXPECT_EQ(c.job->chunksTotal(), c.chunksTotal);
    EXPECT_EQ(c.job->secondsRemaining(), c.secondsRemaining);
    EXPECT_EQ(c.job->pause(), c.pause);
    EXPECT_EQ(c.job->isSlowedForHeat(), c.slowed);
    EXPECT_EQ(c.job->triageReport().has_value(), c.hasTriage);
    if (c.hasTriage) {
      EXPECT_EQ(*c.job->triageReport(), ReviewUI::therapySessionTriage());
    }
    EXPECT_NEAR(c.job->fraction(), c.fraction, 1e-9);
    EXPECT_FALSE(c.job->isPreparingModel());
    EXPECT_EQ(c.job->isFinished(), c.stage == JobStage::readyForReview);
  }
}

TEST(SampleProcessingJobTest, PausedSituationsDifferOnlyInTheirPause) {
  for (const auto pause : {ProcessingPause::phoneTooWarm, ProcessingPause::appInBackground, ProcessingPause::recording}) {
    const auto job = SampleProcessingJob::paused(pause);
    const auto plain = SampleProcessingJob::transcribing();
    EXPECT_EQ(job->pause(), pause);
    plain->setPause(pause);
    EXPECT_EQ(job->secondsRemaining(), plain->secondsRemaining());
    EXPECT_EQ(job->fraction(), plain->fraction());
    EXPECT_EQ(job->triageReport(), plain->triageReport());
  }
}

TEST(SampleProcessingJobTest, AssignmentsSignalOnlyRealChangesAndMoveTheFraction) {
  const auto job = SampleProcessingJob::transcribing();
  int chunks = 0, fractions = 0, stages = 0, triages = 0;
  QObject::connect(job.get(), &SampleProcessingJob::chunksDoneChanged, [&] { ++chunks; });
  QObject::connect(job.get(), &SampleProcessingJob::fractionChanged, [&] { ++fractions; });
  QObject::connect(job.get(), &SampleProcessingJob::stageChanged, [&] { ++stages; });
  QObject::connect(job.get(), &SampleProcessingJob::triageReportChanged, [&] { ++triages; });

  job->setChunksDone(61);
  job->setStage(JobStage::recognizing);
  job->setTriageReport(ReviewUI::therapySessionTriage());
  EXPECT_EQ(chunks + fractions + stages + triages, 0);

  job->setChunksDone(148);
  EXPECT_NEAR(job->fraction(), 0.98, 1e-9);
  EXPECT_EQ(job->stage(), JobStage::recognizing);
  EXPECT_EQ(chunks, 1);
  EXPECT_EQ(fractions, 1);
  job->setTriageReport(std::nullopt);
  job->setTriageReport(std::nullopt);
  EXPECT_EQ(triages, 1);
  job->setStage(JobStage::merged);
  EXPECT_EQ(stages, 1);
  EXPECT_EQ(fractions, 2);
}

}  // namespace
