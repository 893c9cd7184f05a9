// The voice sample of setup recorded from a microphone of the simulated audio
// host through the recording module's recorder, and enrolled by its voice
// enroller over the small speaker-separation fixture models.
#include "Capture/Recorder.hpp"
#include "LanguagePacks/PackState.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "RecordingControl/VoiceEnroller.hpp"
#include "SetupScreenTesting.hpp"
#include "SetupUI/Screens/SetupScreens.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>

namespace tolva::SetupUI {
namespace {

using ScreenTest::Screen;
using Testing::modelOf;
using Testing::press;
using Testing::sampleOf;
using Testing::shows;
using Testing::visible;
using Testing::waitFor;
constexpr Platform::AudioObjectID microphoneID = 10;

// A therapy setup that has reached its voice sample.
SetupSample::Options atTheVoiceSample(std::shared_ptr<SettingsUI::VoiceEnrolling> enroller) {
  SetupSample::Options options;
  options.appUse = AppUse::therapy;
  options.enroller = std::move(enroller);
  options.startAt = [](SetupFlow& flow) {
    flow.next();
    flow.securityRead({true, SettingsUI::BiometryKind::none});
    flow.next();
    flow.assessed(std::nullopt);
    const auto pack = flow.beginRefresh();
    flow.packRead(pack, LanguagePacks::PackState{LanguagePacks::PackState::Ready{}}, 1);
    flow.next();
  };
  return options;
}

class SetupVoiceThroughRecorder : public ::testing::Test {
 protected:
  TolvaCore::ManualClock clock{TolvaCore::Date{9000}};
  Platform::SimulatedAudioHost host{clock};
  TempFolder scratch;
  SpeakerSeparation::testing::ModelsFolder models;
  std::atomic<Capture::Recorder*> capture{nullptr};
  RecordingControl::PendingVoiceSample pending;
  std::shared_ptr<RecordingControl::VoiceEnroller> enroller;

  SetupVoiceThroughRecorder() {
    host.addDevice({microphoneID, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                    [](double t) {
                      // A voiced tone that swells and fades, like speech.
                      const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 1.7 * t);
                      return float(envelope * (0.3 * std::sin(2 * std::numbers::pi * 140 * t) +
                                               0.15 * std::sin(2 * std::numbers::pi * 434 * t)));
                    }});
    host.setDefaultDevice(true, microphoneID);
    enroller = std::make_shared<RecordingControl::VoiceEnroller>(
        scratch.path(), models.path(), [this](const std::vector<float>& embedding) { pending.setEmbedding(embedding); },
        [this](const Capture::RecorderConfiguration& configuration) {
          auto recorder = std::make_unique<Capture::Recorder>(
              configuration, Capture::Recorder::hostServices(host, clock, clock, [] { return true; }));
          capture = recorder.get();
          return std::make_unique<RecordingControl::CaptureRecorderDriver>(std::move(recorder));
        });
  }

  static bool recording(Screen& screen) { return modelOf(screen).flow().enrolment().is<EnrolmentPhase::Recording>(); }

  // Up to `seconds` of sound, in the host's 0.1 s buffers, while the screen
  // still records: the model ends the recorder only while it runs its events,
  // and so never while a buffer is being drained here.
  void speakFor(Screen& screen, double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10) && recording(screen); ++step) {
      clock.advance(std::chrono::milliseconds(100));
      host.deliver(0);
      capture.load()->drain();
      if (step % 10 == 9) screen.wait(5);
    }
  }

  std::size_t samplesOnDisk() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(scratch.path()), {}));
  }
};

TEST_F(SetupVoiceThroughRecorder, ASampleStoppedTooEarlyIsThrownAwayAndAFullOneIsKept) {
  Screen screen(setupScreen("setup.recorder", atTheVoiceSample(enroller)));
  ASSERT_TRUE(Testing::showsStep(screen, SetupStep::voiceSample));

  press(screen, "voice-record");
  ASSERT_TRUE(waitFor(screen, [&] { return recording(screen); }));
  speakFor(screen, 12);
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("passage-time").startsWith("0:1"); }))
      << screen.text("passage-time").toStdString();
  EXPECT_EQ(samplesOnDisk(), 1u);
  press(screen, "voice-record");
  ASSERT_TRUE(shows(screen, "voice-failure",
                    "That was too short to learn your voice, and it was not kept. Read for at least 30 seconds."));
  ASSERT_TRUE(waitFor(screen, [&] { return samplesOnDisk() == 0; }));
  EXPECT_FALSE(pending.embedding());

  press(screen, "voice-record");
  ASSERT_TRUE(waitFor(screen, [&] { return recording(screen); }));
  speakFor(screen, 45);  // the recording ends by itself at 40 s
  ASSERT_TRUE(waitFor(screen, [&] { return modelOf(screen).flow().step() == SetupStep::done; }) ||
              waitFor(screen, [&] { return modelOf(screen).flow().step() == SetupStep::done; }));
  ASSERT_TRUE(pending.embedding());
  EXPECT_FALSE(pending.embedding()->empty());
  EXPECT_EQ(samplesOnDisk(), 0u);
  press(screen, "setup-start");
  ASSERT_EQ(sampleOf(screen).results().size(), 1u);
  EXPECT_TRUE(sampleOf(screen).results()[0].hasVoiceSample);
}

}  // namespace
}  // namespace tolva::SetupUI
