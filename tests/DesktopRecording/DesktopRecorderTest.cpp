#include "DesktopRecording/DesktopRecorder.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::DesktopRecording {
namespace {

using Role = TolvaCore::RecordingTrackRole;

// A call recorded from the simulated host's microphone and one player.
class DesktopRecorderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  TolvaCore::ManualClock clock{TolvaCore::Date{7000}};
  Platform::SimulatedAudioHost host{clock};
  Platform::MemorySleepInhibitor keepAwake;
  struct Finished {
    MacRecordingRequest request;
    TolvaCore::RecordingManifest manifest;
    std::filesystem::path folder;
  };
  std::vector<Finished> finished;
  DesktopRecorder recorder{host, clock, clock, folder.path(),
                           [this](const auto& request, const auto& manifest, const auto& where) {
                             finished.push_back({request, manifest, where});
                           },
                           &keepAwake};
  MacRecordingRequest request;

  DesktopRecorderTest() {
    auto tone = [](double hz) { return [hz](double t) { return float(0.3 * std::sin(2 * M_PI * hz * t)); }; };
    host.addDevice({10, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1, tone(440)});
    host.addDevice({20, "speakers-uid", "Speakers", Platform::TransportCode::builtIn, false, true, 48000, 1, nullptr});
    host.setDefaultDevice(true, 10);
    host.setDefaultDevice(false, 20);
    host.addProcess({50, 500, "com.example.Player", true, false, tone(660)});
    request.source = MacRecordingSource::call;
    request.tapTarget = SystemAudio::TapTarget::app("com.example.Player");
    request.microphoneUID = "mic-uid";
  }

  void runFor(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      host.deliver(0.1);
      clock.advance(std::chrono::milliseconds(100));
    }
  }
};

TEST_F(DesktopRecorderTest, ListsTheHostsMicrophonesAndPlayingApplications) {
  ASSERT_EQ(recorder.microphones().size(), 1u);
  EXPECT_EQ(recorder.microphones()[0].uid, "mic-uid");
  EXPECT_EQ(recorder.apps(), (std::vector<SoundApp>{{"com.example.Player", "com.example.Player", false, true}}));
  EXPECT_EQ(recorder.permission(RecordingPermission::systemAudio), PermissionState::allowed);
}

TEST_F(DesktopRecorderTest, ARecordingKeepsTheMachineAwakeAndIsHandedOnWithBothTracks) {
  auto events = recorder.start(request);
  EXPECT_EQ(keepAwake.heldCount(), 1);
  EXPECT_THROW(recorder.start(request), Capture::RecorderError);
  runFor(1);
  const auto marker = recorder.markMoment(TolvaCore::Marker::Kind::moment);
  runFor(1);
  recorder.finish();
  EXPECT_EQ(keepAwake.heldCount(), 0);
  EXPECT_EQ(keepAwake.reasons(), std::vector<std::string>{"Recording"});

  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].request, request);
  EXPECT_EQ(finished[0].folder.parent_path(), folder.path());
  EXPECT_EQ(finished[0].folder.filename().string().rfind("recording-", 0), 0u);
  const auto& manifest = finished[0].manifest;
  ASSERT_EQ(manifest.tracks.size(), 2u);
  for (auto role : {Role::microphone, Role::system}) {
    const auto track = manifest.track(role);
    ASSERT_TRUE(track);
    ASSERT_FALSE(track->segments.empty());
    for (const auto& segment : track->segments) EXPECT_TRUE(std::filesystem::exists(finished[0].folder / segment.fileName));
  }
  EXPECT_EQ(manifest.markers, std::vector<TolvaCore::Marker>{marker});
  // The events end with the recording.
  while (events->next()) {
  }
  EXPECT_THROW(recorder.finish(), Capture::RecorderError);
}

TEST_F(DesktopRecorderTest, AStartThatFailsLetsTheMachineSleep) {
  host.failNextInputStart(-1);
  EXPECT_THROW(recorder.start(request), Capture::RecorderError);
  EXPECT_EQ(keepAwake.heldCount(), 0);
  recorder.start(request);
  EXPECT_EQ(keepAwake.heldCount(), 1);
}

}  // namespace
}  // namespace tolva::DesktopRecording
