#include "JobCenter/JobProgress.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>

#include "ScreenRuntime/ManualScreenClock.hpp"

namespace tolva::JobCenter {
namespace {

using JobEngine::JobEvent;
using ReviewUI::ProcessingPause;
using ScreenRuntime::ManualScreenClock;
using TolvaCore::JobStage;
using std::chrono::seconds;

// Starts recognition, then finishes chunks `from`..`to` of `total` spread
// evenly over `over` seconds.
void recognize(JobProgress& progress, ManualScreenClock& clock, std::int64_t from, std::int64_t to,
               std::int64_t total, int over) {
  progress.apply(JobEvent::stageStarted(JobStage::recognizing));
  const auto step = std::chrono::duration_cast<ManualScreenClock::Duration>(std::chrono::duration<double>(
      static_cast<double>(over) / static_cast<double>(to - from + 1)));
  for (auto done = from; done <= to; ++done) {
    clock.advance(step);
    progress.apply(JobEvent::chunkFinished(done, total));
  }
}

TEST(JobProgressTest, SecondsRemainingMeasuredFromThisRunsChunksElseFromTheExpectedTotal) {
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::optional<double> expected;
    std::function<void(JobProgress&, ManualScreenClock&)> work;
    std::optional<double> remaining;
  } cases[] = {
      {"nothing known yet", std::nullopt, [](auto&, auto&) {}, std::nullopt},
      {"expected total before any work", 600.0, [](auto&, auto&) {}, 600.0},
      {"expected total times the part left",
       600.0,
       [](JobProgress& p, ManualScreenClock&) {
         p.apply(JobEvent::stageStarted(JobStage::conditioned));
         p.apply(JobEvent::stageProgress(JobStage::conditioned, 1.0));
       },
       600.0 * (1 - 0.06)},
      {"an expected total of 0 tells nothing", 0.0, [](auto&, auto&) {}, std::nullopt},
      {"an infinite expected total tells nothing", infinity, [](auto&, auto&) {}, std::nullopt},
      {"5 of 20 chunks in 60 s", 600.0,
       [](JobProgress& p, ManualScreenClock& c) { recognize(p, c, 1, 5, 20, 60); }, 180.0},
      {"4 chunks are too few to measure", std::nullopt,
       [](JobProgress& p, ManualScreenClock& c) { recognize(p, c, 1, 4, 20, 60); }, std::nullopt},
      {"under 15 s is too short to measure", std::nullopt,
       [](JobProgress& p, ManualScreenClock& c) { recognize(p, c, 1, 5, 20, 14); }, std::nullopt},
      {"a resumed run counts only its own chunks", std::nullopt,
       [](JobProgress& p, ManualScreenClock& c) { recognize(p, c, 13, 17, 30, 60); }, 60.0 / 5 * 13},
      {"paused time is left out",
       std::nullopt,
       [](JobProgress& p, ManualScreenClock& c) {
         recognize(p, c, 1, 3, 20, 36);
         p.setPause(ProcessingPause::recording, false);
         c.advance(seconds(100));
         p.setPause(std::nullopt, false);
         recognize(p, c, 4, 5, 20, 24);
       },
       180.0},
      {"none once ready for review", 600.0,
       [](JobProgress& p, ManualScreenClock&) { p.apply(JobEvent::finished()); }, std::nullopt},
  };
  for (const auto& c : cases) {
    ManualScreenClock clock;
    JobProgress progress(JobStage::recorded, clock);
    progress.start();
    progress.setExpectedTotalSeconds(c.expected);
    c.work(progress, clock);
    if (c.remaining) {
      ASSERT_TRUE(progress.secondsRemaining()) << c.name;
      EXPECT_NEAR(*progress.secondsRemaining(), *c.remaining, 1e-6) << c.name;
    } else {
      EXPECT_EQ(progress.secondsRemaining(), std::nullopt) << c.name;
    }
  }
}

TEST(JobProgressTest, ShownProgressFollowsTheStagesSmoothlyAndNeverGoesBack) {
  ManualScreenClock clock;
  JobProgress progress(JobStage::planned, clock);
  EXPECT_DOUBLE_EQ(progress.fraction(), 0.168) << "a resumed job starts from its stage";
  progress.tick();
  EXPECT_DOUBLE_EQ(progress.fraction(), 0.168) << "no creeping while waiting";

  progress.start();
  progress.apply(JobEvent::stageStarted(JobStage::recognizing));
  progress.apply(JobEvent::chunkFinished(3, 12));
  EXPECT_DOUBLE_EQ(progress.fraction(), 0.38);
  progress.tick();
  EXPECT_GT(progress.fraction(), 0.38);
  const double crept = progress.fraction();

  progress.setPause(ProcessingPause::phoneTooWarm, false);
  progress.tick();
  EXPECT_EQ(progress.fraction(), crept) << "no creeping while paused";
  EXPECT_EQ(progress.pause(), ProcessingPause::phoneTooWarm);
  progress.setPause(std::nullopt, true);
  EXPECT_TRUE(progress.isSlowedForHeat());

  progress.apply(JobEvent::stageStarted(JobStage::conditioned));
  EXPECT_EQ(progress.stage(), JobStage::recognizing) << "a stage done again does not move the stage back";
  EXPECT_EQ(progress.fraction(), crept);

  for (int i = 0; i < 5'000; ++i) progress.tick();
  EXPECT_LE(progress.fraction(), 0.99);
  progress.apply(JobEvent::finished());
  EXPECT_EQ(progress.fraction(), 1.0);
  EXPECT_TRUE(progress.isFinished());
}

}  // namespace
}  // namespace tolva::JobCenter
