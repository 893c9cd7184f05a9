#include "SystemAudio/TapWatchdog.hpp"

#include <gtest/gtest.h>

namespace tolva::SystemAudio {
namespace {

using Hearing = TapWatchdog::Hearing;
using Kind = TapWatchdog::RebuildReason::Kind;

struct Step {
  double time;
  std::int64_t frames;
  bool heard;
  bool playing;
  Hearing hearing;
  std::optional<Kind> rebuild;
};

void play(TapWatchdog& watchdog, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    const auto decision = watchdog.observe({step.time, step.frames, step.heard, step.playing});
    SCOPED_TRACE(step.time);
    EXPECT_EQ(decision.hearing, step.hearing);
    EXPECT_EQ(decision.rebuild ? std::optional(decision.rebuild->kind) : std::nullopt, step.rebuild);
  }
}

TEST(TapWatchdogTest, AStallIsRebuiltThreeTimesThenReportedUntilFramesReturn) {
  TapWatchdog watchdog({}, 0, 0);
  play(watchdog, {{1.9, 0, false, true, Hearing::waiting, std::nullopt},
                  {2.0, 0, false, true, Hearing::waiting, Kind::noBuffers},
                  {2.5, 0, false, true, Hearing::waiting, Kind::noBuffers},
                  {3.0, 0, false, true, Hearing::waiting, Kind::noBuffers},
                  {3.5, 0, false, true, Hearing::stalled, std::nullopt},
                  {9.0, 0, false, true, Hearing::stalled, std::nullopt},
                  {9.5, 100, true, true, Hearing::hearing, std::nullopt},
                  {11.5, 0, false, true, Hearing::hearing, Kind::noBuffers}});
}

TEST(TapWatchdogTest, TheRateIsMeasuredOverWholeWindows) {
  TapWatchdog watchdog({}, 48000, 0);
  play(watchdog, {{0.0, 4800, true, true, Hearing::hearing, std::nullopt},  // opens the window, not counted
                  {2.0, 96000, true, true, Hearing::hearing, std::nullopt},
                  {4.0, 96000, true, true, Hearing::hearing, std::nullopt},    // 48,000/s passes
                  {8.0, 240000, true, true, Hearing::hearing, Kind::wrongRate},  // 60,000/s
                  {12.0, 172800, true, true, Hearing::hearing, std::nullopt}});  // 10 % below still passes
  TapWatchdog measuring({}, 48000, 0);
  measuring.observe({0, 1, true, true});
  const auto decision = measuring.observe({4.0, 240000, true, true});
  ASSERT_TRUE(decision.rebuild);
  EXPECT_EQ(decision.rebuild->measured, 60000);

  TapWatchdog unannounced({}, 0, 0);
  play(unannounced, {{0.0, 1, true, true, Hearing::hearing, std::nullopt},
                     {4.0, 1000000, true, true, Hearing::hearing, std::nullopt}});
}

TEST(TapWatchdogTest, SilenceWhileOthersPlayIsRebuiltTwiceThenStays) {
  TapWatchdog watchdog({}, 0, 0);
  std::vector<Step> steps;
  for (double t = 0; t <= 10.0; t += 0.5) {
    Step step{t, 100, false, true, t < 3.0 ? Hearing::waiting : Hearing::notHearing, std::nullopt};
    if (t == 3.0 || t == 6.5) step.rebuild = Kind::silentWhileOthersPlay;
    steps.push_back(step);
  }
  play(watchdog, steps);
  // Sound heard once allows two more silence rebuilds.
  play(watchdog, {{10.5, 100, true, true, Hearing::hearing, std::nullopt},
                  {11.0, 100, false, true, Hearing::hearing, std::nullopt},
                  {14.0, 100, false, true, Hearing::notHearing, Kind::silentWhileOthersPlay}});
}

TEST(TapWatchdogTest, NothingPlayingTurnsToWaitingWhenTheSourceStarts) {
  TapWatchdog watchdog({}, 0, 0);
  play(watchdog, {{0.5, 100, false, false, Hearing::nothingPlaying, std::nullopt},
                  {1.0, 100, false, true, Hearing::waiting, std::nullopt},
                  {3.5, 100, false, true, Hearing::waiting, std::nullopt},
                  {4.0, 100, false, true, Hearing::notHearing, Kind::silentWhileOthersPlay},
                  {4.5, 0, false, true, Hearing::notHearing, std::nullopt}});
}

}  // namespace
}  // namespace tolva::SystemAudio
