#include "AudioIO/SegmentedSource.hpp"
#include "Capture/RecorderError.hpp"
#include "FileSizeLimit.hpp"
#include "SimulatedRecording.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <gtest/gtest.h>

namespace tolva::CaptureTests {
namespace {

using Capture::MacRecordingSource;
using Capture::RecorderError;
using Hearing = SystemAudio::TapWatchdog::Hearing;
using Role = TolvaCore::RecordingTrackRole;
using Event = Capture::TrackRecorderEvent;

constexpr double origin = 1000.0;  // host time of the recording's start

// What a track holds over [from, from + count) ticks against what was played.
float worstDifference(const TolvaCore::RecordingTrack& track, const std::filesystem::path& folder,
                      TolvaCore::Ticks from, std::int64_t count, float (*tone)(double)) {
  AudioIO::SegmentedSource source(track.segments, track.gaps, track.totalTicks(), folder);
  const auto samples = source.readFrames(from, from + count);
  float worst = 0;
  for (std::int64_t i = 0; i < count; ++i)
    worst = std::max(worst, std::abs(samples[std::size_t(i)] - tone(origin + double(from + i) / 48000.0)));
  return worst;
}

std::string journal(const std::filesystem::path& file) {
  return TolvaCore::readWholeFile(file).value_or("");
}

class TrackRecorderTest : public ::testing::Test {
 protected:
  SimulatedRecording rig;
};

TEST_F(TrackRecorderTest, CallRecordsBothTracksOnOneTimeline) {
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(3);
  const auto manifest = rig.stop();

  ASSERT_EQ(manifest.tracks.size(), 2u);
  EXPECT_EQ(manifest.tracks[0].role, Role::microphone);
  EXPECT_EQ(manifest.tracks[1].role, Role::system);
  for (const auto& track : manifest.tracks) {
    ASSERT_EQ(track.segments.size(), 1u);
    EXPECT_EQ(track.segments[0].startTick, 0);
    EXPECT_EQ(track.segments[0].tickCount, 3 * 48000);
    EXPECT_TRUE(track.gaps.empty());
  }
  EXPECT_LT(worstDifference(manifest.tracks[0], rig.folder.path(), 24000, 48000, microphoneTone), 1e-4f);
  EXPECT_LT(worstDifference(manifest.tracks[1], rig.folder.path(), 24000, 48000, playerTone), 1e-4f);
  EXPECT_EQ(rig.seen<Event::SegmentClosed>().size(), 2u);
  EXPECT_FALSE(rig.seen<Event::Level>().empty());
  EXPECT_EQ(rig.seen<Event::Elapsed>().back().ticks, 144000);  // the last tick ran at 3 s
  EXPECT_EQ(rig.recorder->stop(), manifest);  // a second stop returns the kept manifest
}

TEST_F(TrackRecorderTest, PermissionIsAskedOnlyForTheMicrophone) {
  rig.permission = false;
  rig.make(rig.configuration(MacRecordingSource::call));
  try {
    rig.recorder->start();
    FAIL() << "a refused permission must fail the start";
  } catch (const RecorderError& error) {
    EXPECT_EQ(error, RecorderError::microphonePermissionDenied());
  }
  EXPECT_EQ(rig.host.runningInputs(), 0u);
  rig.permission = true;
  EXPECT_NO_THROW(rig.start());  // idle again, so it may start
  rig.recorder->stop();

  SimulatedRecording systemOnly;
  systemOnly.permission = false;
  systemOnly.make(systemOnly.configuration(MacRecordingSource::macSoundOnly));
  EXPECT_NO_THROW(systemOnly.start());
  EXPECT_EQ(systemOnly.stop().tracks.size(), 1u);
}

TEST_F(TrackRecorderTest, OperationsOutsideTheirStatesAreRefused) {
  rig.make(rig.configuration(MacRecordingSource::call));
  EXPECT_THROW(rig.recorder->stop(), RecorderError);
  EXPECT_THROW(rig.recorder->resume(), RecorderError);
  const auto early = rig.recorder->addMarker(TolvaCore::Marker::Kind::moment, std::nullopt);
  EXPECT_EQ(early.tick, 0);
  rig.start();
  EXPECT_THROW(rig.recorder->start(), RecorderError);
  rig.pause();
  EXPECT_NO_THROW(rig.recorder->pause());
  rig.stop();
  EXPECT_THROW(rig.recorder->start(), RecorderError);
}

TEST_F(TrackRecorderTest, PauseEndsTheSegmentAndTheResumedRunStartsAfterAGap) {
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(2);
  rig.pause();
  rig.runFor(1);
  rig.resume();
  rig.runFor(2);
  const auto manifest = rig.stop();

  for (const auto& track : manifest.tracks) {
    ASSERT_EQ(track.segments.size(), 2u);
    EXPECT_EQ(track.segments[0].tickCount, 96000);
    EXPECT_EQ(track.segments[1].startTick, 144000);
    EXPECT_EQ(track.gaps, (std::vector<TolvaCore::SampleRange>{{96000, 144000}}));
  }
  EXPECT_LT(worstDifference(manifest.tracks[0], rig.folder.path(), 144000, 48000, microphoneTone), 1e-4f);
  EXPECT_TRUE(rig.seen<Event::TrackResumed>().empty());
  EXPECT_GE(rig.seen<Event::Elapsed>().back().ticks, 4 * 48000);  // paused time included
}

TEST_F(TrackRecorderTest, MarkersReachTheManifestAndTheFirstTracksJournal) {
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(1);
  const auto marker = rig.recorder->addMarker(TolvaCore::Marker::Kind::chapter, "Intro");
  rig.runFor(1);
  const auto manifest = rig.stop();
  EXPECT_EQ(marker.tick, 48000);
  EXPECT_EQ(manifest.markers, std::vector<TolvaCore::Marker>{marker});
  EXPECT_NE(journal(rig.folder.path() / "microphone.journal").find(marker.id.text()), std::string::npos);
  EXPECT_EQ(journal(rig.folder.path() / "system.journal").find(marker.id.text()), std::string::npos);
}

TEST_F(TrackRecorderTest, AMicrophoneThatNeverDeliversFailsAloneAndResumeRestartsIt) {
  rig.host.setDelivery(microphoneID, {.startDelaySeconds = 100});
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(4);
  const auto failed = rig.seen<Event::TrackFailed>();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], (Event::TrackFailed{Role::microphone, RecorderError::stalled()}));
  rig.host.setDelivery(microphoneID, {});
  rig.resume();
  rig.runFor(1);
  const auto manifest = rig.stop();
  EXPECT_EQ(rig.seen<Event::TrackResumed>(), std::vector<Event::TrackResumed>{{Role::microphone}});
  EXPECT_EQ(manifest.tracks[1].segments.at(0).tickCount, 5 * 48000);  // the system track went on
  ASSERT_EQ(manifest.tracks[0].segments.size(), 1u);
  EXPECT_EQ(manifest.tracks[0].segments[0].startTick, 4 * 48000);  // a late first block starts after a gap
  EXPECT_EQ(manifest.tracks[0].gaps, (std::vector<TolvaCore::SampleRange>{{0, 4 * 48000}}));
}

TEST_F(TrackRecorderTest, AMicrophoneThatStopsDeliveringIsRebuiltThenFailsWhenTheNewRunStaysSilent) {
  rig.make(rig.configuration(MacRecordingSource::microphoneOnly));
  rig.start();
  rig.runFor(1);
  rig.host.setDelivery(microphoneID, {.stalled = true});
  rig.runFor(8);
  rig.stop();
  // Last block handled at 0.9 s: the tick at 4.0 s is the first past 3 s.
  EXPECT_EQ(rig.seen<Event::TrackInterrupted>(), std::vector<Event::TrackInterrupted>{{Role::microphone}});
  EXPECT_EQ(rig.seen<Event::TrackResumed>(), std::vector<Event::TrackResumed>{{Role::microphone}});
  EXPECT_EQ(rig.seen<Event::TrackFailed>(),
            (std::vector<Event::TrackFailed>{{Role::microphone, RecorderError::stalled()}}));
  EXPECT_TRUE(rig.seen<Event::SystemHearing>().empty());
}

TEST_F(TrackRecorderTest, ALostDeviceEndsTheRunAndTheRebuildReportsTheFailure) {
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(1);
  rig.host.removeDevice(microphoneID);
  rig.runFor(1);
  const auto manifest = rig.stop();
  EXPECT_EQ(rig.seen<Event::TrackInterrupted>(), std::vector<Event::TrackInterrupted>{{Role::microphone}});
  EXPECT_EQ(rig.seen<Event::TrackFailed>(),
            (std::vector<Event::TrackFailed>{{Role::microphone, RecorderError::noInputAvailable()}}));
  EXPECT_EQ(manifest.tracks[0].segments.at(0).tickCount, 48000);
  EXPECT_EQ(manifest.tracks[1].segments.at(0).tickCount, 2 * 48000);
}

TEST_F(TrackRecorderTest, ARateChangeOfTheOutputRebuildsTheTapAtTheNewRate) {
  rig.make(rig.configuration(MacRecordingSource::macSoundOnly));
  rig.start();
  rig.runFor(1);
  rig.host.setSampleRate(speakersID, 44100);
  rig.recorder->drain();  // the rebuild happens before the next buffers
  rig.runFor(2);
  const auto manifest = rig.stop();
  EXPECT_EQ(rig.seen<Event::TrackInterrupted>(), std::vector<Event::TrackInterrupted>{{Role::system}});
  EXPECT_EQ(rig.seen<Event::TrackResumed>(), std::vector<Event::TrackResumed>{{Role::system}});
  const auto& segments = manifest.tracks.at(0).segments;
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].tickCount, 48000);
  EXPECT_EQ(segments[1].startTick, 48000);  // the new run continues on the same timeline
  // Converted from 44.1 kHz: two seconds at 48 kHz, less the converter's delay.
  EXPECT_GT(segments[1].tickCount, 96000 - 2000);
  EXPECT_LE(segments[1].tickCount, 96000);
}

TEST_F(TrackRecorderTest, ALateFirstBlockStartsTheTrackAfterAGap) {
  rig.host.setDelivery(microphoneID, {.startDelaySeconds = 1.0});
  rig.make(rig.configuration(MacRecordingSource::call));
  rig.start();
  rig.runFor(3);
  const auto manifest = rig.stop();
  EXPECT_TRUE(rig.seen<Event::TrackFailed>().empty());
  EXPECT_EQ(manifest.tracks[0].gaps, (std::vector<TolvaCore::SampleRange>{{0, 48000}}));
  EXPECT_EQ(manifest.tracks[0].segments.at(0).startTick, 48000);
  EXPECT_TRUE(manifest.tracks[1].gaps.empty());
  EXPECT_LT(worstDifference(manifest.tracks[0], rig.folder.path(), 96000, 4800, microphoneTone), 1e-4f);
}

// Within a run, stamps that fall behind are filled with silence up to half a
// second; beyond that the segment ends and the lateness becomes a gap.
TEST_F(TrackRecorderTest, LatenessWithinARunIsFilledOrBecomesAGap) {
  rig.make(rig.configuration(MacRecordingSource::microphoneOnly));
  rig.start();
  rig.runFor(1);
  rig.host.setDelivery(microphoneID, {.stampOffsetSeconds = 0.2});
  rig.runFor(1);
  rig.host.setDelivery(microphoneID, {.stampOffsetSeconds = 0.8});
  rig.runFor(1);
  const auto manifest = rig.stop();
  const auto& track = manifest.tracks.at(0);
  ASSERT_EQ(track.segments.size(), 2u);
  EXPECT_EQ(track.segments[0].tickCount, 48000 + 9600 + 48000);  // the 0.2 s is silence inside the segment
  EXPECT_EQ(track.gaps, (std::vector<TolvaCore::SampleRange>{{105600, 105600 + 28800}}));
  EXPECT_EQ(track.segments[1].startTick, 105600 + 28800);
  EXPECT_LT(worstDifference(track, rig.folder.path(), 3 * 48000, 4800, microphoneTone), 1e-4f);
}

TEST_F(TrackRecorderTest, AStopWhoseLastSegmentCannotBeSealedThrowsAndKeepsTheManifest) {
  rig.make(rig.configuration(MacRecordingSource::microphoneOnly));
  rig.start();
  rig.runFor(1);
  rig.pause();
  rig.resume();
  rig.runFor(1);
  std::optional<RecorderError> thrown;
  {
    const FileSizeLimit limit(std::filesystem::file_size(rig.folder.path() / "microphone-0002.caf") + 64);
    try {
      rig.recorder->stop();
    } catch (const RecorderError& error) {
      thrown = error;
    }
  }
  EXPECT_EQ(thrown, RecorderError::fileFailed(EFBIG));
  const auto kept = rig.recorder->stop();
  ASSERT_EQ(kept.tracks.at(0).segments.size(), 1u);
  EXPECT_EQ(kept.tracks[0].segments[0].fileName, "microphone-0001.caf");
}

struct TapScenario {
  const char* name;
  Platform::SimulatedAudioHost::Delivery delivery;
  bool othersPlaying;
  std::size_t rebuilds;
  std::vector<Hearing> verdicts;
};

class TapWatchdogVerdictTest : public ::testing::TestWithParam<TapScenario> {};

TEST_P(TapWatchdogVerdictTest, RebuildsAsTheWatchdogDecides) {
  const auto& scenario = GetParam();
  SimulatedRecording rig;
  rig.othersPlaying = scenario.othersPlaying;
  rig.host.setTapDelivery(scenario.delivery);
  rig.make(rig.configuration(MacRecordingSource::macSoundOnly));
  rig.start();
  rig.runFor(12);
  rig.stop();
  EXPECT_EQ(rig.seen<Event::TrackInterrupted>().size(), scenario.rebuilds);
  EXPECT_EQ(rig.seen<Event::TrackResumed>().size(), scenario.rebuilds);
  std::vector<Hearing> verdicts;
  for (const auto& event : rig.seen<Event::SystemHearing>()) verdicts.push_back(event.hearing);
  EXPECT_EQ(verdicts, scenario.verdicts);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapWatchdogVerdictTest,
    ::testing::Values(TapScenario{"healthy", {}, true, 0, {Hearing::hearing}},
                      TapScenario{"silentWhileOthersPlay", {.silent = true}, true, 2, {Hearing::notHearing}},
                      TapScenario{"silentAndNothingPlaying", {.silent = true}, false, 0, {Hearing::nothingPlaying}},
                      TapScenario{"stalled", {.stalled = true}, true, 3, {Hearing::stalled}},
                      TapScenario{"wrongRate", {.rateFactor = 1.25}, true, 2, {Hearing::hearing}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolva::CaptureTests
