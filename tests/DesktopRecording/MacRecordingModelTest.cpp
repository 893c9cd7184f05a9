#include "DesktopRecording/MacRecordingModel.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <mutex>

namespace tolva::DesktopRecording {
namespace {

using Phase = MacRecordingState::Phase;
using Source = MacRecordingSource;
using TolvaCore::RecordingMode;

// A recording service whose answers the test sets; its operations run on
// the model's workers.
class ScriptedService final : public MacRecording {
 public:
  std::vector<SystemAudio::AudioDeviceInfo> listedMicrophones{
      {1, "built-in", "Built-in", SystemAudio::AudioDeviceInfo::Transport::builtIn, true}};
  std::vector<SoundApp> listedApps{{"com.example.Call", "Call", false, true}};
  PermissionState microphone = PermissionState::allowed, systemAudio = PermissionState::allowed;
  std::atomic<bool> refuseStart = false;
  std::atomic<int> pauses = 0, resumes = 0, finishes = 0;
  std::shared_ptr<MacRecordingEvents> events;
  std::optional<MacRecordingRequest> started;
  std::mutex mutex;

  std::vector<SystemAudio::AudioDeviceInfo> microphones() override { return listedMicrophones; }
  std::vector<SoundApp> apps() override { return listedApps; }
  AudioOutput output() override { return AudioOutput::headphones; }
  PermissionState permission(RecordingPermission which) override {
    return which == RecordingPermission::microphone ? microphone : systemAudio;
  }
  PermissionState requestPermission(RecordingPermission which) override { return permission(which); }
  void openSettings(RecordingPermission) override {}
  std::shared_ptr<MacRecordingEvents> start(const MacRecordingRequest& request) override {
    if (refuseStart) throw std::runtime_error("refused");
    std::lock_guard lock(mutex);
    started = request;
    events = std::make_shared<MacRecordingEvents>();
    return events;
  }
  void pause() override { ++pauses; }
  void resume() override { ++resumes; }
  TolvaCore::Marker markMoment(TolvaCore::Marker::Kind kind) override {
    return {TolvaCore::Uuid::random(), kind, 4800, std::nullopt};
  }
  void finish() override {
    ++finishes;
    std::lock_guard lock(mutex);
    events->finish();
  }
};

class MacRecordingModelTest : public ::testing::Test {
 protected:
  ScreenRuntime::EngineCalls calls;
  std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
  std::unique_ptr<MacRecordingModel> model = make({});

  std::unique_ptr<MacRecordingModel> make(MacRecordingSettings settings) {
    return std::make_unique<MacRecordingModel>(service, settings, std::vector<TolvaCore::LanguageCode>{"en", "de"},
                                               "en", calls);
  }
  void settle() {
    calls.waitForWorkers();
    processEventsFor(5);
  }
  void record() {
    model->prepare(Source::call, std::nullopt);
    model->start();
    ASSERT_TRUE(processEventsUntil([&] { return model->state().phase == Phase::recording; }));
  }
};

TEST_F(MacRecordingModelTest, ANewModelTakesTheSettingsAndLoadsTheService) {
  service->systemAudio = PermissionState::refused;
  model = make({"usb", Source::macSoundOnly, true, {}});
  const auto& state = model->state();
  EXPECT_EQ(state.source, Source::macSoundOnly);
  EXPECT_EQ(state.microphoneUID, "usb");
  EXPECT_EQ(state.mode, RecordingMode::meeting);
  EXPECT_EQ(state.speakers, SpeakerHint::detect());
  EXPECT_EQ(state.phase, Phase::setup);
  EXPECT_EQ(state.languages, (std::vector<TolvaCore::LanguageCode>{"en", "de"}));
  EXPECT_EQ(state.microphones, service->listedMicrophones);
  EXPECT_EQ(state.apps, service->listedApps);
  EXPECT_EQ(state.output, AudioOutput::headphones);
  EXPECT_EQ(state.systemAudioPermission, PermissionState::refused);
}

TEST_F(MacRecordingModelTest, PreparingOpensTheSetUpForTheSourceAndFolder) {
  const PatientFolder folder{TolvaCore::Uuid::random(), "Dana", TolvaCore::SessionType::family};
  model->setPatientFolders({folder});
  model->setSoundFrom(SystemAudio::TapTarget::app("com.example.Gone"));
  model->setDiscussesPatients(true);
  model->prepare(Source::macSoundOnly, folder.id);
  auto state = model->state();
  EXPECT_TRUE(state.isPreparing);
  EXPECT_EQ(state.source, Source::macSoundOnly);
  EXPECT_EQ(state.mode, RecordingMode::session);
  EXPECT_EQ(state.patientFolderID, folder.id);
  EXPECT_EQ(state.sessionType, TolvaCore::SessionType::family);
  EXPECT_FALSE(state.discussesPatients);
  EXPECT_EQ(state.soundFrom, SystemAudio::TapTarget::everythingExceptTolva());

  // Without a listed folder a session gives way to the first other mode.
  model->setModes({RecordingMode::session, RecordingMode::lecture});
  model->prepare(Source::call, TolvaCore::Uuid::random());
  EXPECT_EQ(model->state().mode, RecordingMode::lecture);

  model->cancelSetup();
  EXPECT_FALSE(model->state().isPreparing);
}

TEST_F(MacRecordingModelTest, AMissingPermissionStopsAtThePermissionStep) {
  service->systemAudio = PermissionState::notAsked;
  model = make({});
  model->prepare(Source::call, std::nullopt);
  model->start();
  EXPECT_EQ(model->state().phase, Phase::permissions);
  EXPECT_FALSE(model->state().permissionsGranted());
  model->updatePermission(RecordingPermission::systemAudio, PermissionState::allowed);
  EXPECT_TRUE(model->state().permissionsGranted());
  model->cancelSetup();
  EXPECT_EQ(model->state().phase, Phase::setup);
  EXPECT_FALSE(model->state().isPreparing);

  // Recording the microphone alone instead starts at once.
  model->updatePermission(RecordingPermission::systemAudio, PermissionState::refused);
  model->prepare(Source::call, std::nullopt);
  model->start();
  model->recordMicrophoneOnly();
  ASSERT_TRUE(processEventsUntil([&] { return model->state().phase == Phase::recording; }));
  EXPECT_EQ(service->started->source, Source::microphoneOnly);
  EXPECT_EQ(service->started->microphoneUID, "built-in");
}

TEST_F(MacRecordingModelTest, ARefusedStartReturnsToTheSetUp) {
  service->refuseStart = true;
  model->prepare(Source::call, std::nullopt);
  model->start();
  EXPECT_EQ(model->state().phase, Phase::starting);
  ASSERT_TRUE(processEventsUntil([&] { return model->state().phase == Phase::setup; }));
  EXPECT_TRUE(model->state().startFailed);
  EXPECT_TRUE(model->state().isPreparing);
  EXPECT_FALSE(model->state().running);
}

TEST_F(MacRecordingModelTest, ARecordingFollowsItsEventsAndCommandsUntilFinished) {
  record();
  const auto& state = model->state();
  EXPECT_FALSE(state.isPreparing);
  EXPECT_EQ(state.running, service->started);
  using Role = TolvaCore::RecordingTrackRole;
  EXPECT_EQ(state.levels.size(), 2u);

  service->events->yield({MacRecordingEvent::Elapsed{2.5}});
  service->events->yield({MacRecordingEvent::Level{Role::system, {-12, Capture::LevelState::clipping}}});
  service->events->yield({MacRecordingEvent::SystemHearing{MacRecordingState::Hearing::notHearing}});
  ASSERT_TRUE(processEventsUntil([&] { return state.hearing == MacRecordingState::Hearing::notHearing; }));
  EXPECT_EQ(state.elapsedSeconds, 2.5);
  EXPECT_EQ(state.levels.at(Role::system), (TrackLevel{-12, Capture::LevelState::clipping}));
  EXPECT_TRUE(state.hearsNothing());

  model->handleShortcut(ShortcutAction::markMoment);
  settle();
  ASSERT_EQ(state.markers.size(), 1u);
  model->togglePause();
  settle();
  EXPECT_TRUE(state.isPaused);
  model->markMoment();
  model->pause();
  settle();
  EXPECT_EQ(state.markers.size(), 1u);
  EXPECT_EQ(service->pauses, 1);
  model->togglePause();
  settle();
  EXPECT_FALSE(state.isPaused);

  // A new set-up cannot begin while recording.
  model->handleShortcut(ShortcutAction::recordMicrophone);
  EXPECT_EQ(state.source, Source::call);

  QSignalSpy changes(model.get(), &MacRecordingModel::changed);
  model->handleShortcut(ShortcutAction::startOrFinishCall);
  EXPECT_EQ(state.phase, Phase::finishing);
  EXPECT_TRUE(state.isRecording());
  ASSERT_TRUE(processEventsUntil([&] { return state.phase == Phase::setup; }));
  EXPECT_EQ(service->finishes, 1);
  EXPECT_FALSE(state.running);
  EXPECT_EQ(state.hearing, MacRecordingState::Hearing::waiting);
  EXPECT_EQ(changes.count(), 2);

  model->handleShortcut(ShortcutAction::startOrFinishCall);
  EXPECT_TRUE(state.isPreparing);
  EXPECT_EQ(state.phase, Phase::setup);
}

TEST_F(MacRecordingModelTest, SettingAnEqualValueAnnouncesNothing) {
  QSignalSpy changes(model.get(), &MacRecordingModel::changed);
  model->setMicrophoneUID(std::nullopt);
  model->setSoundFrom(SystemAudio::TapTarget::everythingExceptTolva());
  model->updatePermission(RecordingPermission::microphone, PermissionState::allowed);
  model->refreshPermissions();
  EXPECT_EQ(changes.count(), 0);
  model->setMicrophoneUID("usb");
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace tolva::DesktopRecording
