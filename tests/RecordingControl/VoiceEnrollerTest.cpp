#include "AppServices/ServicesFixture.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "RecordingControl/VoiceEnroller.hpp"
#include "ScriptedRecorder.hpp"
#include "SpeakerSeparation/ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <cmath>
#include <numbers>

namespace tolva::RecordingControl {
namespace {

using Failure = SettingsUI::VoiceEnrolmentFailure;
using Update = SettingsUI::VoiceEnrolmentUpdate;
constexpr Platform::AudioObjectID microphoneID = 10;

// The failure `action` ends with, or none.
template <class Action>
std::optional<Failure> failureOf(Action action) {
  try {
    action();
  } catch (const VoiceEnrolmentError& error) {
    return error.failure();
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> samples(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
  return found;
}

// Voice samples recorded from the simulated host's microphone.
class VoiceEnrollerTest : public AppServices::Testing::ServicesTest {
 protected:
  TolvaCore::ManualClock clock{TolvaCore::Date{9000}};
  Platform::SimulatedAudioHost host{clock};
  std::filesystem::path scratch = temp.path() / "scratch";
  SpeakerSeparation::testing::ModelsFolder models;
  Capture::Recorder* capture = nullptr;
  std::function<void(const std::vector<float>&)> store = VoiceEnroller::intoOwnerProfile(records, clock);
  std::unique_ptr<VoiceEnroller> enroller = make();

  explicit VoiceEnrollerTest(bool speaks = true) {
    std::filesystem::create_directories(scratch);
    host.addDevice({microphoneID, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                    [speaks](double t) {
                      // A voiced tone that swells and fades, like speech.
                      if (!speaks) return 0.0f;
                      const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 1.7 * t);
                      return float(envelope * (0.3 * std::sin(2 * std::numbers::pi * 140 * t) +
                                               0.15 * std::sin(2 * std::numbers::pi * 434 * t)));
                    }});
    host.setDefaultDevice(true, microphoneID);
  }

  std::unique_ptr<VoiceEnroller> make() {
    return std::make_unique<VoiceEnroller>(
        scratch, models.path(), [this](const auto& embedding) { store(embedding); },
        [this](const Capture::RecorderConfiguration& configuration) {
          auto recorder = std::make_unique<Capture::Recorder>(
              configuration, Capture::Recorder::hostServices(host, clock, clock, [] { return true; }));
          capture = recorder.get();
          return std::make_unique<CaptureRecorderDriver>(std::move(recorder));
        });
  }

  void speakFor(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      clock.advance(std::chrono::milliseconds(100));
      host.deliver(0);
      capture->drain();
    }
  }
};

TEST(VoiceEnrollerLevelTest, DecibelsMapOntoZeroToOne) {
  const std::vector<std::pair<float, double>> table{
      {-30, 0.5}, {-60, 0}, {-75, 0}, {0, 1}, {6, 1}, {-45, 0.25},
      {-INFINITY, 0}, {NAN, 0},
  };
  for (const auto& [db, level] : table) EXPECT_EQ(VoiceEnroller::level(db), level) << db;
}

TEST(VoiceEnrollerUpdatesTest, UpdatesCarryTheLastLevelAndTimeAndEndWithAFailure) {
  TempFolder folder;
  auto recorder = std::make_shared<Testing::ScriptedRecorder>();
  VoiceEnroller enroller(folder.path(), folder.path(), [](const auto&) {}, [&](const auto&) {
    struct Shared final : RecorderDriving {
      std::shared_ptr<Testing::ScriptedRecorder> inner;
      TolvaCore::EventQueue<Capture::RecorderEvent>& events() override { return inner->events(); }
      void start() override { inner->start(); }
      void pause() override {}
      void resume() override {}
      TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title) override {
        return inner->addMarker(kind, std::move(title));
      }
      TolvaCore::RecordingManifest stop() override { return inner->stop(); }
    };
    auto shared = std::make_unique<Shared>();
    shared->inner = recorder;
    return shared;
  });
  const auto updates = enroller.record();
  using Event = Capture::RecorderEvent;
  recorder->queue.yield({Event::Elapsed{96'000}});
  recorder->queue.yield({Event::Level{-30, 0, Capture::LevelState::fine}});
  recorder->queue.yield({Event::Interrupted{}});
  recorder->queue.yield({Event::Elapsed{144'000}});
  recorder->queue.yield({Event::Failed{Capture::RecorderError::stalled()}});
  std::vector<Update> seen;
  while (auto update = updates->next()) seen.push_back(*update);
  EXPECT_EQ(seen, (std::vector<Update>{{2, 0}, {2, 0.5}, {3, 0.5}}));
  enroller.cancelSample();
  EXPECT_EQ(recorder->stops, 1);
}

TEST_F(VoiceEnrollerTest, ASampleOfSpeechBecomesTheOwnersVoice) {
  EXPECT_EQ(failureOf([&] { enroller->saveSample(); }), Failure::failed);
  enroller->cancelSample();

  auto updates = enroller->record();
  speakFor(6);
  ASSERT_EQ(samples(scratch).size(), 1u);
  EXPECT_EQ(samples(scratch)[0].filename().string().rfind("voice-", 0), 0u);
  ASSERT_EQ(failureOf([&] { enroller->saveSample(); }), std::nullopt);
  std::optional<Update> last;
  while (auto update = updates->next()) last = update;
  ASSERT_TRUE(last);
  EXPECT_NEAR(last->elapsed, 6, 0.2);
  EXPECT_GT(last->level, 0.5);

  const auto profile = records->ownerProfile();
  ASSERT_TRUE(profile.voiceEmbedding);
  EXPECT_EQ(profile.voiceEmbedding->size(),
            std::size_t(SpeakerSeparation::PyannoteSpeakerSeparator(models.path()).loadedModels()->embedding.dimension()));
  EXPECT_EQ(profile.enrolledAt, clock.currentDate());
  EXPECT_TRUE(samples(scratch).empty());

  // The enroller is idle again and takes a new sample.
  enroller->record();
  speakFor(1);
  enroller->cancelSample();
  EXPECT_TRUE(samples(scratch).empty());
}

TEST_F(VoiceEnrollerTest, StartingAgainThrowsTheFirstSampleAway) {
  enroller->record();
  speakFor(1);
  const auto first = samples(scratch);
  ASSERT_EQ(first.size(), 1u);
  enroller->record();
  speakFor(1);
  const auto second = samples(scratch);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second[0], first[0]);
  enroller->cancelSample();
}

TEST_F(VoiceEnrollerTest, AStoreThatFailsLeavesNoSample) {
  store = [](const auto&) { throw std::runtime_error("the library is locked"); };
  enroller->record();
  speakFor(6);
  EXPECT_EQ(failureOf([&] { enroller->saveSample(); }), Failure::failed);
  EXPECT_TRUE(samples(scratch).empty());
  EXPECT_FALSE(records->ownerProfile().voiceEmbedding);
}

class SilentVoiceEnrollerTest : public VoiceEnrollerTest {
 protected:
  SilentVoiceEnrollerTest() : VoiceEnrollerTest(false) {
    std::filesystem::copy_file(SpeakerSeparation::testing::fixtureModels() / "SilentSegmentation.safetensors",
                               models.file("Segmentation.safetensors"),
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(SilentVoiceEnrollerTest, ASampleWithoutSpeechIsTooShort) {
  enroller->record();
  speakFor(6);
  EXPECT_EQ(failureOf([&] { enroller->saveSample(); }), Failure::tooShort);
  EXPECT_TRUE(samples(scratch).empty());
}

TEST_F(VoiceEnrollerTest, ARefusedMicrophoneIsReportedAndAnyOtherStartFailureCleansUp) {
  VoiceEnroller refused(scratch, models.path(), store, [&](const Capture::RecorderConfiguration& configuration) {
    return std::make_unique<CaptureRecorderDriver>(std::make_unique<Capture::Recorder>(
        configuration, Capture::Recorder::hostServices(host, clock, clock, [] { return false; })));
  });
  EXPECT_EQ(failureOf([&] { refused.record(); }), Failure::microphoneDenied);
  host.removeDevice(microphoneID);
  EXPECT_EQ(failureOf([&] { enroller->record(); }), Failure::failed);
  EXPECT_TRUE(samples(scratch).empty());
}

}  // namespace
}  // namespace tolva::RecordingControl
