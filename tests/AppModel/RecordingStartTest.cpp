// Recordings started in the application: the real recorder on the simulated
// audio host's microphone, through the model's active recording, into the
// saving of a finished recording.
#include "Capture/Recorder.hpp"
#include "RecordingControl/ActiveRecording.hpp"

#include "AppModel/MicrophoneRecorders.hpp"
#include "AppModel/RecordingPlanFile.hpp"
#include "AppModelFixture.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/RecordingPermissions/SimulatedRecordingPermissions.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <cmath>
#include <fstream>
#include <numbers>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using RecordingControl::ActiveRecording;
using RecordingControl::RecorderController;
using RecordingControl::RecordingPlan;
using RecordingControl::RecordingSnapshot;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;
using Phase = RecorderController::Phase::Case;
constexpr Platform::AudioObjectID microphoneID = 10;

// What the platform was asked to show outside the application.
struct PresenterLog final : RecordingPresenting {
  std::vector<RecordingSnapshot::State> presented;
  int ended = 0;
  void present(const RecordingSnapshot& snapshot) override { presented.push_back(snapshot.state); }
  void endPresentation() override { ++ended; }
};

class RecordingStartTest : public testing::Test, protected Harness {
 protected:
  std::shared_ptr<TolvaCore::ManualClock> clock = std::make_shared<TolvaCore::ManualClock>(TolvaCore::Date{8000});
  std::shared_ptr<Platform::SimulatedAudioHost> host = std::make_shared<Platform::SimulatedAudioHost>(*clock);
  std::shared_ptr<Platform::SimulatedRecordingPermissions> permissions =
      std::make_shared<Platform::SimulatedRecordingPermissions>();
  std::shared_ptr<PresenterLog> presenter = std::make_shared<PresenterLog>();
  bool foreground = true;
  int attention = 0;
  std::unique_ptr<AppModel> app;

  RecordingStartTest() {
    host->addDevice({microphoneID, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                     [](double t) { return float(0.3 * std::sin(2 * std::numbers::pi * 440.0 * t)); }});
    host->setDefaultDevice(true, microphoneID);
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    auto platform = this->platform();
    platform.makeRecorder = microphoneRecorders(host, clock, clock, permissions);
    platform.recordingPresenter = presenter;
    platform.isForeground = [this] { return foreground; };
    platform.recordingNeedsAttention = [this] { ++attention; };
    app = std::make_unique<AppModel>(platform);
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  }

  Records::Folder makeFolder(std::string name) {
    std::optional<Records::Folder> made;
    app->createFolder(TolvaCore::FolderKind::group, std::move(name), "", std::nullopt, [&](auto folder) { made = folder; });
    EXPECT_TRUE(processEventsUntil([&] { return made.has_value(); }));
    return made.value_or(Records::Folder{});
  }
  static RecordingPlan plan(Uuid folder, RecordingMode mode, std::string title = "") {
    return {Uuid::random(), folder, "Group", mode, std::nullopt, "en", false, 4, std::move(title)};
  }
  std::shared_ptr<ActiveRecording> start(const RecordingPlan& plan) {
    std::optional<std::shared_ptr<ActiveRecording>> answer;
    app->startRecording(plan, false, [&](auto recording) { answer = recording; });
    EXPECT_TRUE(processEventsUntil([&] { return answer.has_value(); }));
    return answer.value_or(nullptr);
  }
  std::shared_ptr<ActiveRecording> startFromOutside() {
    std::optional<std::shared_ptr<ActiveRecording>> answer;
    app->startRecordingFromOutside([&](auto recording) { answer = recording; });
    EXPECT_TRUE(processEventsUntil([&] { return answer.has_value(); }));
    return answer.value_or(nullptr);
  }
  // The microphone delivers `seconds` of sound in 0.1 s buffers; then the
  // controller has shown all of it.
  void speak(const RecorderController& controller, double seconds) {
    const double until = controller.elapsedSeconds() + seconds - 0.05;
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      clock->advance(std::chrono::milliseconds(100));
      host->deliver(0);
    }
    ASSERT_TRUE(processEventsUntil([&] { return controller.elapsedSeconds() >= until; }));
  }
  bool finishAndSave(const ActiveRecording& recording) {
    bool finished = false;
    recording.controller->finish([&] { finished = true; });
    EXPECT_TRUE(processEventsUntil([&] { return finished; }));
    if (!recording.controller->manifest()) return false;
    std::optional<bool> saved;
    app->saveRecording(*recording.controller->manifest(), recording.plan, [&](bool answer) { saved = answer; });
    EXPECT_TRUE(processEventsUntil([&] { return saved.has_value(); }));
    return saved.value_or(false);
  }
  static std::optional<RecordingPlan> planFileOf(const fs::path& folder) {
    const auto text = TolvaCore::readWholeFile(folder / RecordingPlanFile::fileName);
    return text ? RecordingPlanFile::decode(*text) : std::nullopt;
  }
};

TEST_F(RecordingStartTest, ALectureRecordedHereWithChaptersBecomesASessionOfItsFolder) {
  const auto folder = makeFolder("Seminar");
  const auto lecture = plan(folder.id, RecordingMode::lecture, "Week 3");
  const auto recording = start(lecture);
  ASSERT_TRUE(recording);
  const auto& controller = *recording->controller;
  EXPECT_EQ(controller.phase().value, Phase::recording);
  EXPECT_EQ(app->activeRecording(), recording);
  EXPECT_EQ(recording->directory, app->recordingDirectory(lecture.id));
  EXPECT_TRUE(app->jobs().hold().isRecording());
  auto filed = lecture;
  filed.folderName = filed.title = "";
  EXPECT_EQ(planFileOf(recording->directory), filed);

  speak(controller, 2);
  app->markMoment();
  ASSERT_TRUE(processEventsUntil([&] { return controller.markers().size() == 1; }));
  EXPECT_EQ(controller.markers()[0].kind, TolvaCore::Marker::Kind::chapter);
  app->pauseRecording();
  ASSERT_TRUE(processEventsUntil([&] { return controller.hold().isHeld(); }));
  app->markMoment();
  processEventsFor(100);
  EXPECT_EQ(controller.markers().size(), 1u);  // none while paused
  app->resumeRecording();
  ASSERT_TRUE(processEventsUntil([&] { return !controller.hold().isHeld(); }));
  speak(controller, 1);

  ASSERT_TRUE(finishAndSave(*recording));
  EXPECT_EQ(app->activeRecording(), nullptr);
  EXPECT_FALSE(app->jobs().hold().isRecording());
  EXPECT_FALSE(fs::exists(recording->directory));
  const auto sessions = app->environment()->records->sessions(folder.id);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].title, "Week 3");
  EXPECT_EQ(sessions[0].mode, RecordingMode::lecture);
  EXPECT_NEAR(sessions[0].durationSeconds, 3.0, 0.1);
  EXPECT_EQ(app->path(), (Path{Routes::Folder{folder.id}, Routes::Processing{sessions[0].id}}));
  EXPECT_NE(app->jobs().progressOf(sessions[0].id), nullptr);
}

TEST_F(RecordingStartTest, OneRecordingRunsAtATime) {
  const auto first = plan(Uuid::random(), RecordingMode::conversation);
  const auto recording = start(first);
  ASSERT_TRUE(recording);
  speak(*recording->controller, 1);
  app->markMoment();
  ASSERT_TRUE(processEventsUntil([&] { return recording->controller->markers().size() == 1; }));
  EXPECT_EQ(recording->controller->markers()[0].kind, TolvaCore::Marker::Kind::moment);

  // The same plan again answers the running recording and writes nothing.
  fs::remove(recording->directory / RecordingPlanFile::fileName);
  EXPECT_EQ(start(first), recording);
  EXPECT_FALSE(fs::exists(recording->directory / RecordingPlanFile::fileName));
  const auto second = plan(Uuid::random(), RecordingMode::meeting);
  EXPECT_EQ(start(second), nullptr);
  EXPECT_FALSE(fs::exists(*app->recordingDirectory(second.id)));

  app->endActiveRecording(second.id);
  EXPECT_EQ(app->activeRecording(), recording);
  EXPECT_TRUE(app->jobs().hold().isRecording());
  EXPECT_EQ(presenter->ended, 0);

  app->discardRecording(first);
  EXPECT_EQ(app->activeRecording(), nullptr);
  EXPECT_FALSE(app->jobs().hold().isRecording());
  EXPECT_EQ(presenter->ended, 1);
  EXPECT_FALSE(fs::exists(recording->directory));
}

TEST_F(RecordingStartTest, AStartWithoutAPlanGivesNothingAndARefusedMicrophoneStaysUntilDiscarded) {
  // "recordings" is a file: no recording's folder can be made.
  fs::create_directories(paths().root);
  std::ofstream(paths().recordings()) << "in the way";
  EXPECT_EQ(start(plan(Uuid::random(), RecordingMode::session)), nullptr);
  EXPECT_EQ(app->activeRecording(), nullptr);
  EXPECT_FALSE(app->jobs().hold().isRecording());
  fs::remove(paths().recordings());

  permissions->microphone = Platform::PermissionAnswer::denied;
  const auto refused = plan(Uuid::random(), RecordingMode::session);
  const auto recording = start(refused);
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->controller->phase(),
            RecorderController::Phase::failed(Capture::RecorderError::microphonePermissionDenied()));
  EXPECT_EQ(app->activeRecording(), recording);
  EXPECT_TRUE(app->jobs().hold().isRecording());
  EXPECT_EQ(presenter->ended, 1);  // nothing was recorded: its presentation ends
  EXPECT_TRUE(presenter->presented.empty());

  app->discardRecording(refused);
  EXPECT_EQ(app->activeRecording(), nullptr);
  EXPECT_FALSE(app->jobs().hold().isRecording());
}

TEST_F(RecordingStartTest, ARecordingFromOutsideIsAConversationInTheOutsideLanguageShownWhenTheLibraryIsOpen) {
  preferences->setValue("outsideRecordingLanguage", "ar");
  app->setPath({Routes::Settings{}});
  const auto recording = startFromOutside();
  ASSERT_TRUE(recording);
  EXPECT_TRUE(recording->startedFromOutside);
  EXPECT_TRUE(RecordingPlanFile::hasNoFolder(recording->plan));
  EXPECT_EQ(recording->plan.mode, RecordingMode::conversation);
  EXPECT_EQ(recording->plan.language, TolvaCore::LanguageCode("ar"));
  EXPECT_EQ(app->path(), (Path{Routes::Recording{recording->plan}}));

  // While one runs, another start from outside answers it and leaves the path.
  app->setPath({Routes::Settings{}});
  EXPECT_EQ(startFromOutside(), recording);
  EXPECT_EQ(app->path(), (Path{Routes::Settings{}}));
  app->discardRecording(recording->plan);

  // Locked: it records, but the path stays; nothing stored: "he".
  preferences->removeValue("outsideRecordingLanguage");
  app->lockNow();
  ASSERT_TRUE(app->lock().has_value());
  const auto lockedPath = app->path();
  const auto whileLocked = startFromOutside();
  ASSERT_TRUE(whileLocked);
  EXPECT_EQ(whileLocked->plan.language, TolvaCore::LanguageCode("he"));
  EXPECT_EQ(app->path(), lockedPath);
}

TEST_F(RecordingStartTest, AStoppedRecordingAwayFromTheApplicationAsksForAttentionOnce) {
  foreground = false;
  const auto recording = start(plan(Uuid::random(), RecordingMode::session));
  ASSERT_TRUE(recording);
  const auto& controller = *recording->controller;
  speak(controller, 1);
  // The microphone goes quiet: restarted once, then the recording stops.
  // The stall checks run on their own thread, so time moves a second at a time.
  host->setDelivery(microphoneID, {.stalled = true});
  for (int second = 0; second < 30 && controller.phase().value != Phase::failed; ++second) {
    clock->advance(std::chrono::seconds(1));
    processEventsFor(50);
  }
  ASSERT_EQ(controller.phase().value, Phase::failed);
  processEventsFor(50);
  EXPECT_EQ(attention, 1);
  EXPECT_EQ(presenter->presented.back(), RecordingSnapshot::State::stopped);
  app->presentActiveRecording();  // another report of the same spell
  EXPECT_EQ(attention, 1);

  host->setDelivery(microphoneID, {});
  app->resumeRecording();
  ASSERT_TRUE(processEventsUntil([&] { return controller.phase().value == Phase::recording; }));
  processEventsFor(50);
  EXPECT_EQ(presenter->presented.back(), RecordingSnapshot::State::recording);
  EXPECT_EQ(attention, 1);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
