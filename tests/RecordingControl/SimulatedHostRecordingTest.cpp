// The controller over the capture module's real recorder on the simulated
// audio host: the commands of a recording, a microphone that stops
// delivering, and the finished manifest stored as a sealed session.
#include "AppServices/ServicesFixture.hpp"
#include "AppServices/SessionService.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "RecordingControl/ActiveRecording.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "Support/EventLoop.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <cmath>

namespace tolva::RecordingControl {
namespace {

using Phase = RecorderController::Phase;
constexpr Platform::AudioObjectID microphoneID = 10;

class SimulatedHostRecordingTest : public AppServices::Testing::ServicesTest {
 protected:
  TolvaCore::ManualClock clock{TolvaCore::Date{5000}};
  Platform::SimulatedAudioHost host{clock};
  ScreenRuntime::EngineCalls calls;
  ScreenRuntime::ManualScreenClock screenClock;
  Platform::MemorySleepInhibitor keepAwake;
  Capture::Recorder* capture = nullptr;
  std::unique_ptr<RecorderController> controller;

  SimulatedHostRecordingTest() {
    host.addDevice({microphoneID, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                    [](double t) { return float(0.3 * std::sin(2 * M_PI * 440.0 * t)); }});
    host.setDefaultDevice(true, microphoneID);
    auto recorder = std::make_unique<Capture::Recorder>(
        Capture::RecorderConfiguration{recording, 60, true, 3},
        Capture::Recorder::hostServices(host, clock, clock, [] { return true; }));
    capture = recorder.get();
    controller = std::make_unique<RecorderController>(
        std::make_shared<CaptureRecorderDriver>(std::move(recorder)),
        [] { return std::optional<std::int64_t>(50'000'000'000); }, std::chrono::seconds(30), [] { return false; },
        RecorderController::Services{&calls, &screenClock, &clock, &keepAwake, {}});
  }

  // Lets the device deliver for `seconds` in 0.1 s steps, then waits until
  // the controller shows the recorder's position.
  void runFor(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      clock.advance(std::chrono::milliseconds(100));
      host.deliver(0);
      capture->drain();
    }
  }
  void settle() {
    calls.waitForWorkers();
    processEventsFor(20);
  }
};

TEST_F(SimulatedHostRecordingTest, ARecordingWithAPauseAMarkerAndALostMicrophoneBecomesASession) {
  controller->start();
  ASSERT_TRUE(processEventsUntil([&] { return controller->phase().value == Phase::Case::recording; }));
  EXPECT_EQ(keepAwake.heldCount(), 1);
  runFor(2);
  ASSERT_TRUE(processEventsUntil([&] { return controller->elapsedSeconds() >= 1.9; }));

  controller->pause();
  settle();
  clock.advance(std::chrono::seconds(1));
  controller->resume();
  settle();
  EXPECT_FALSE(controller->hold().isHeld());
  ASSERT_EQ(controller->pauses().size(), 1u);
  EXPECT_EQ(controller->pauses()[0].lengthSeconds, 1.0);
  runFor(1);

  controller->addMarker(TolvaCore::Marker::Kind::moment);
  settle();
  ASSERT_EQ(controller->markers().size(), 1u);
  EXPECT_GT(controller->markers()[0].tick, 2 * 48'000);

  // The microphone stops delivering: the recorder restarts it, the new run
  // never delivers, and the recording stops for want of sound.
  host.setDelivery(microphoneID, {.stalled = true});
  clock.advance(std::chrono::seconds(4));
  ASSERT_TRUE(processEventsUntil([&] { return controller->pauses().size() == 2; }));
  clock.advance(std::chrono::seconds(4));
  ASSERT_TRUE(processEventsUntil([&] { return controller->phase().value == Phase::Case::failed; }));
  EXPECT_EQ(controller->hold(), RecordingHold::stopped(RecordingStopReason::noSound));
  EXPECT_EQ(RecordingSnapshot::of(*controller).state, RecordingSnapshot::State::stopped);

  host.setDelivery(microphoneID, {});
  controller->resume();
  settle();
  EXPECT_EQ(controller->phase(), Phase::plain(Phase::Case::recording));
  EXPECT_EQ(controller->pauses().size(), 3u);
  runFor(1);

  bool done = false;
  controller->finish([&] { done = true; });
  ASSERT_TRUE(processEventsUntil([&] { return done; }));
  EXPECT_EQ(keepAwake.heldCount(), 0);
  ASSERT_TRUE(controller->manifest());
  const auto manifest = *controller->manifest();
  // One segment per run that delivered: before the pause, until the stall, after the user's resume.
  EXPECT_EQ(manifest.segments().size(), 3u);
  EXPECT_EQ(manifest.markers, controller->markers());

  AppServices::SessionService service{records, audio, paths};
  const auto session = service.createSession(
      {folderID, clock.currentDate(), TolvaCore::RecordingMode::session, TolvaCore::SessionType::individual, "en",
       "Tuesday", true, std::nullopt},
      manifest, recording);
  EXPECT_EQ(session.stage, TolvaCore::JobStage::recorded);
  EXPECT_NEAR(session.durationSeconds, double(manifest.segments().back().endTick()) / 48'000, 1e-9);
  EXPECT_EQ(records->manifest(session.id), manifest);
  EXPECT_EQ(AppServices::Testing::fileNames(paths.audioFolder(session.id)).size(), 3u);
  // Every segment left the recording's folder once sealed.
  EXPECT_EQ(AppServices::Testing::fileNames(recording), std::vector<std::string>{"recording.journal"});
}

}  // namespace
}  // namespace tolva::RecordingControl
