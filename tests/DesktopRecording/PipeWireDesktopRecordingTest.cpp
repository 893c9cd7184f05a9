// A two-track recording on a real PipeWire session of the test's own: the
// model drives the desktop recorder, the speech of a client reaches both the
// microphone and the tap of that client, and the finished recording is
// stored as a sealed session.
#include "AppServices/ServicesFixture.hpp"
#include "AppServices/SessionService.hpp"
#include "DesktopRecording/DesktopRecorder.hpp"
#include "DesktopRecording/MacRecordingModel.hpp"
#include "Platform/AudioHost/PipeWireAudioHost.hpp"
#include "PlatformAudioHost/PrivatePipeWire.hpp"
#include "Support/EventLoop.hpp"
#include "SystemAudio/AudioApp.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <sys/wait.h>

#include <cmath>
#include <thread>

namespace tolva::DesktopRecording {
namespace {

using Role = TolvaCore::RecordingTrackRole;

// Root mean square of the loudest second of a track.
double loudestSecond(const std::vector<float>& samples) {
  double loudest = 0;
  for (std::size_t start = 0; start + 48'000 <= samples.size(); start += 24'000) {
    double sum = 0;
    for (std::size_t i = start; i < start + 48'000; ++i) sum += double(samples[i]) * samples[i];
    loudest = std::max(loudest, std::sqrt(sum / 48'000));
  }
  return loudest;
}

class PipeWireDesktopRecordingTest : public AppServices::Testing::ServicesTest {};

TEST_F(PipeWireDesktopRecordingTest, ASpokenCallIsRecordedOnTwoTracksAndSavedAsASealedSession) {
  if (!PrivatePipeWire::available()) GTEST_SKIP() << "PipeWire, its tools, espeak-ng or sox are not installed";
  PrivatePipeWire session;
  const auto spoken = session.root() / "spoken.wav", caller = session.root() / "caller.wav";
  session.runToEnd({"espeak-ng", "-w", spoken.string(), "Thank you for calling. How have the last two weeks been?"});
  session.runToEnd({"sox", spoken.string(), "-r", "48000", "-c", "1", "-b", "16", caller.string(), "pad", "2", "0.5"});

  Platform::PipeWireAudioHost host;
  const auto clock = TolvaCore::SystemClock::continuous();
  const TolvaCore::SystemWallClock wall;
  AppServices::SessionService sessions{records, audio, paths};
  std::optional<Records::Session> saved;
  auto recorder = std::make_shared<DesktopRecorder>(
      host, clock, wall, recording,
      [&](const MacRecordingRequest& request, const TolvaCore::RecordingManifest& manifest,
          const std::filesystem::path& folder) {
        saved = sessions.createSession({folderID, manifest.startedAt, request.mode, request.sessionType,
                                        request.language, "Call", request.isClinicalMaterial,
                                        request.declaredParticipants()},
                                       manifest, folder);
      });

  // The caller's stream must exist before its sound can be tapped.
  const auto player = session.spawn({"pw-play", "--target", "tolva-mic-feed", "-P",
                                      "application.id=com.example.Caller", caller.string()});
  ASSERT_TRUE(processEventsUntil([&] {
    for (const auto& app : recorder->apps())
      if (app.id == "com.example.Caller") return true;
    return false;
  }));

  ScreenRuntime::EngineCalls calls;
  MacRecordingModel model(recorder, {}, {"en"}, "en", calls);
  model.setMicrophoneUID("tolva-source");
  model.setSoundFrom(SystemAudio::TapTarget::app("com.example.Caller"));
  model.setSpeakers({2});
  model.prepare(MacRecordingSource::call, std::nullopt);
  EXPECT_EQ(model.state().soundFrom, SystemAudio::TapTarget::app("com.example.Caller"));
  model.start();
  ASSERT_TRUE(processEventsUntil([&] { return model.state().phase == MacRecordingState::Phase::recording; }));
  EXPECT_EQ(model.state().running->microphoneUID, "tolva-source");

  int status = 0;
  waitpid(player, &status, 0);
  processEventsFor(300);
  EXPECT_GT(model.state().elapsedSeconds, 2.0);
  model.finish();
  ASSERT_TRUE(processEventsUntil([&] { return model.state().phase == MacRecordingState::Phase::setup; }));

  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->stage, TolvaCore::JobStage::recorded);
  EXPECT_EQ(saved->declaredParticipants, 2);
  EXPECT_GT(saved->durationSeconds, 3.0);
  const auto manifest = records->manifest(saved->id);
  ASSERT_TRUE(manifest);
  ASSERT_EQ(manifest->tracks.size(), 2u);
  std::size_t segments = 0;
  for (auto role : {Role::microphone, Role::system}) {
    const auto track = manifest->track(role);
    ASSERT_TRUE(track);
    segments += track->segments.size();
  }
  const auto sealed = AppServices::Testing::fileNames(paths.audioFolder(saved->id));
  EXPECT_EQ(sealed.size(), segments);
  for (const auto& name : sealed) EXPECT_TRUE(name.ends_with(".sealed")) << name;

  // Both tracks hold the caller's speech: unseal them and listen.
  for (const auto& [role, source] : audio.trackSources(saved->id))
    EXPECT_GT(loudestSecond(source->readFrames(0, source->frameCount())), 0.02) << TolvaCore::rawValue(role);
}

}  // namespace
}  // namespace tolva::DesktopRecording
