#include "AppModel/RecordingPlanFile.hpp"
#include "Capture/RecorderError.hpp"
#include "MacApp/EventFolding.hpp"
#include "MacAppFixture.hpp"

#include <future>

namespace tolva::MacApp::Testing {
namespace {

using DesktopRecording::MacRecordingEvent;
using DesktopRecording::MacRecordingRequest;
using DesktopRecording::PermissionState;
using DesktopRecording::RecordingPermission;
using Source = Capture::MacRecordingSource;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;

// The recording model calls the recorder on a worker while the main thread
// runs; so do these tests.
template <class Work>
auto offMainThread(Work work) {
  auto future = std::async(std::launch::async, std::move(work));
  EXPECT_TRUE(processEventsUntil([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  return future.get();
}

struct Recording : OpenApp {
  MacRecorder& recorder = app->recorder();
  MacRecordingRequest request;

  Recording() {
    request.source = Source::call;
    request.tapTarget = SystemAudio::TapTarget::app("org.example.Player");
    request.microphoneUID = "mic-uid";
    request.mode = RecordingMode::conversation;
    request.language = "en";
  }

  std::shared_ptr<DesktopRecording::MacRecordingEvents> start() {
    return offMainThread([&] { return recorder.start(request); });
  }
  void finish() { offMainThread([&] { recorder.finish(); }); }

  std::vector<std::filesystem::path> recordingFolders() const {
    std::vector<std::filesystem::path> folders;
    if (std::filesystem::exists(paths().recordings()))
      for (const auto& entry : std::filesystem::directory_iterator(paths().recordings())) folders.push_back(entry.path());
    return folders;
  }
  RecordingControl::RecordingPlan writtenPlan() const {
    const auto folders = recordingFolders();
    EXPECT_EQ(folders.size(), 1u);
    std::ifstream file(folders.at(0) / "plan.json");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    return *AppModel::RecordingPlanFile::decode(text);
  }
  std::optional<std::string> storedPermission() const {
    const auto value = preferences->value(MacRecorder::permissionKey);
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
  }
};

TEST(MacRecorderTest, ARecordingIsPlannedRecordedThenSavedQueuedAndShownSelectedAmongAllRecordings) {
  Recording r;
  const auto events = r.start();
  EXPECT_TRUE(r.recorder.isRecording());
  EXPECT_EQ(r.keepAwake->heldCount(), 1);
  EXPECT_EQ(r.storedPermission(), "asked");  // a first recording of other applications' sound
  const auto plan = r.writtenPlan();
  EXPECT_EQ(plan.mode, RecordingMode::conversation);
  EXPECT_TRUE(plan.title.empty());

  // A second start is refused and leaves the first running.
  EXPECT_THROW(r.start(), Capture::RecorderError);
  EXPECT_TRUE(r.recorder.isRecording());
  EXPECT_EQ(r.writtenPlan(), plan);

  r.play(2);
  const auto marker = offMainThread([&] { return r.recorder.markMoment(TolvaCore::Marker::Kind::moment); });
  EXPECT_GT(marker.tick, 0);
  r.finish();
  EXPECT_FALSE(r.recorder.isRecording());
  EXPECT_EQ(r.keepAwake->heldCount(), 0);
  // The events end with the recording; ticks arrive as seconds.
  std::optional<double> lastSeconds;
  while (auto event = events->next())
    if (const auto* elapsed = std::get_if<MacRecordingEvent::Elapsed>(&event->value)) lastSeconds = elapsed->seconds;
  ASSERT_TRUE(lastSeconds);
  EXPECT_NEAR(*lastSeconds, 2.0, 0.6);

  ASSERT_TRUE(processEventsUntil([&] { return r.app->library().selectedRecordingID().has_value(); }));
  const auto selected = *r.app->library().selectedRecordingID();
  EXPECT_EQ(r.app->library().section(), LibraryUI::LibrarySection::all());
  EXPECT_TRUE(r.app->model().path().empty());
  EXPECT_TRUE(r.recordingFolders().empty());
  EXPECT_FALSE(r.app->notice());
  const auto sessions = r.records().sessions(plan.folderID);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].id, selected);
  EXPECT_NE(r.app->model().jobs().progressOf(selected), nullptr);  // queued for transcription
}

TEST(MacRecorderTest, ARecordingWithoutSoundIsDiscardedWithTheNotice) {
  Recording r;
  r.request.source = Source::microphoneOnly;
  r.start();
  EXPECT_FALSE(r.storedPermission());  // the microphone alone asks nothing of other applications
  r.finish();
  EXPECT_TRUE(r.recordingFolders().empty());
  EXPECT_EQ(r.app->notice(), MacNotice::recordingNotSaved());
  EXPECT_EQ(r.keepAwake->heldCount(), 0);
  // Finishing again, with nothing running, does nothing more.
  r.app->setNotice(std::nullopt);
  r.finish();
  EXPECT_FALSE(r.app->notice());
}

TEST(MacRecorderTest, ARequestedFolderMustBeAStoredPatientFolder) {
  Recording r;
  const auto patient = *r.makeFolder(FolderKind::patient, "Dana Levi");
  const std::pair<std::optional<TolvaCore::Uuid>, bool> cases[] = {
      {r.makeFolder(FolderKind::group, "Tuesday group")->id, false},
      {r.makeFolder(FolderKind::general, "Notes")->id, false},
      {TolvaCore::Uuid::random(), false},
      {patient.id, true},
  };
  for (const auto& [folder, starts] : cases) {
    SCOPED_TRACE(folder->text());
    r.request.folderID = folder;
    if (!starts) {
      EXPECT_THROW(r.start(), Capture::RecorderError);
      EXPECT_TRUE(r.recordingFolders().empty());
      continue;
    }
    r.start();
    EXPECT_EQ(r.writtenPlan().folderID, patient.id);
  }
}

TEST(MacRecorderTest, ThePlanCountsSpeakersOnlyWhenExactAndKeepsClinicalMaterialOnlyWhenAsked) {
  struct Case {
    RecordingMode mode;
    std::optional<std::int64_t> exactly;
    std::optional<std::int64_t> declared;
  };
  const Case cases[] = {
      {RecordingMode::meeting, 3, 3},
      {RecordingMode::meeting, std::nullopt, std::nullopt},
      {RecordingMode::session, 2, std::nullopt},
      {RecordingMode::lecture, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    Recording r;
    r.request.mode = c.mode;
    r.request.speakers.exactly = c.exactly;
    r.request.isClinicalMaterial = true;
    r.start();
    const auto plan = r.writtenPlan();
    EXPECT_EQ(plan.declaredParticipants, c.declared);
    EXPECT_EQ(plan.isClinicalMaterial, r.app->model().featurePolicy().asksClinicalMaterial);
  }
}

TEST(MacRecorderTest, AStartTheTrackRecorderRefusesRemovesThePlanAndLeavesThePermissionAlone) {
  Recording r;
  r.host->failNextInputStart(-1);
  EXPECT_THROW(r.start(), Capture::RecorderError);
  EXPECT_TRUE(r.recordingFolders().empty());
  EXPECT_FALSE(r.storedPermission());
  EXPECT_EQ(r.keepAwake->heldCount(), 0);
  EXPECT_FALSE(r.recorder.isRecording());
}

TEST(MacRecorderTest, TheOtherApplicationsPermissionFollowsWhatWasStored) {
  Recording r;
  const auto& preferences = r.preferences;
  const auto set = [&](std::optional<std::string> value) {
    if (value)
      preferences->setValue(MacRecorder::permissionKey, *value);
    else
      preferences->removeValue(MacRecorder::permissionKey);
  };
  const std::pair<std::optional<std::string>, PermissionState> reads[] = {
      {std::nullopt, PermissionState::notAsked},
      {"something else", PermissionState::notAsked},
      {"asked", PermissionState::allowed},
      {"refused", PermissionState::refused},
  };
  for (const auto& [stored, state] : reads) {
    set(stored);
    EXPECT_EQ(r.recorder.permission(RecordingPermission::systemAudio), state);
  }
  // The desktop's own refusal holds whatever was stored.
  set("asked");
  r.permissions->applications = Platform::PermissionAnswer::denied;
  EXPECT_EQ(r.recorder.permission(RecordingPermission::systemAudio), PermissionState::refused);
  r.permissions->applications = Platform::PermissionAnswer::allowed;

  // Opening the settings forgives a refusal, and writes nothing otherwise.
  set("refused");
  r.recorder.openSettings(RecordingPermission::systemAudio);
  EXPECT_EQ(r.storedPermission(), "asked");
  set(std::nullopt);
  r.recorder.openSettings(RecordingPermission::systemAudio);
  EXPECT_FALSE(r.storedPermission());
  EXPECT_EQ(r.permissions->settingsOpened, 2);

  EXPECT_EQ(r.recorder.requestPermission(RecordingPermission::systemAudio), PermissionState::allowed);
  EXPECT_EQ(r.storedPermission(), "asked");

  // A start does not overwrite a refusal.
  set("refused");
  r.start();
  EXPECT_EQ(r.storedPermission(), "refused");
}

TEST(MacRecorderTest, TheOutputIsToldByTheDefaultOutputsTransport) {
  Recording r;
  const std::pair<std::uint32_t, DesktopRecording::AudioOutput> cases[] = {
      {Platform::TransportCode::builtIn, DesktopRecording::AudioOutput::macSpeakers},
      {Platform::TransportCode::bluetooth, DesktopRecording::AudioOutput::headphones},
      {Platform::TransportCode::usb, DesktopRecording::AudioOutput::unknown},
      {Platform::TransportCode::virtualDevice, DesktopRecording::AudioOutput::unknown},
  };
  Platform::AudioObjectID id = 30;
  for (const auto& [transport, output] : cases) {
    r.host->addDevice({id, "out-" + std::to_string(id), "Output", transport, false, true, 48000, 2, nullptr});
    r.host->setDefaultDevice(false, id++);
    EXPECT_EQ(r.recorder.output(), output);
  }
}

TEST(EventFoldingTest, TrackFailuresFailTheRecordingOnlyOnceEveryTrackOfTheSourceHasFailed) {
  using Role = TolvaCore::RecordingTrackRole;
  using Event = Capture::TrackRecorderEvent;
  const Event systemFailed{Event::TrackFailed{Role::system, Capture::RecorderError::engineFailed(-1)}};
  const Event microphoneFailed{Event::TrackFailed{Role::microphone, Capture::RecorderError::engineFailed(-1)}};
  const Event systemResumed{Event::TrackResumed{Role::system}};
  const std::optional<MacRecordingEvent> failed = MacRecordingEvent{MacRecordingEvent::Failed{}};
  struct Case {
    Source source;
    std::vector<Event> events;
    std::vector<std::optional<MacRecordingEvent>> folded;
  };
  const Case cases[] = {
      {Source::call, {systemFailed, microphoneFailed}, {std::nullopt, failed}},
      {Source::call, {systemFailed, systemResumed, microphoneFailed}, {std::nullopt, std::nullopt, std::nullopt}},
      {Source::microphoneOnly, {microphoneFailed}, {failed}},
      {Source::macSoundOnly, {systemFailed}, {failed}},
  };
  for (const auto& c : cases) {
    EventFolding folding(c.source);
    std::vector<std::optional<MacRecordingEvent>> folded;
    for (const auto& event : c.events) folded.push_back(folding.fold(event));
    EXPECT_EQ(folded, c.folded);
  }
}

TEST(EventFoldingTest, LevelsLoseTheirPeakTicksBecomeSecondsAndSegmentsPassUnseen) {
  using Role = TolvaCore::RecordingTrackRole;
  using Event = Capture::TrackRecorderEvent;
  using Hearing = SystemAudio::TapWatchdog::Hearing;
  EventFolding folding(Source::call);
  EXPECT_EQ(folding.fold({Event::Elapsed{96'000}}), (MacRecordingEvent{MacRecordingEvent::Elapsed{2.0}}));
  EXPECT_EQ(folding.fold({Event::Level{Role::system, -20, -3, Capture::LevelState::clipping}}),
            (MacRecordingEvent{MacRecordingEvent::Level{Role::system, {-20, Capture::LevelState::clipping}}}));
  EXPECT_EQ(folding.fold({Event::SegmentClosed{}}), std::nullopt);
  EXPECT_EQ(folding.fold({Event::TrackInterrupted{Role::system}}), std::nullopt);
  EXPECT_EQ(folding.fold({Event::Failed{Capture::RecorderError::engineFailed(-1)}}), (MacRecordingEvent{MacRecordingEvent::Failed{}}));
  for (const auto hearing : {Hearing::waiting, Hearing::hearing, Hearing::notHearing, Hearing::stalled})
    EXPECT_EQ(folding.fold({Event::SystemHearing{hearing}}), (MacRecordingEvent{MacRecordingEvent::SystemHearing{hearing}}));

  const std::pair<Hearing, std::optional<std::string>> permissions[] = {
      {Hearing::hearing, "asked"},   {Hearing::notHearing, "refused"}, {Hearing::waiting, std::nullopt},
      {Hearing::nothingPlaying, std::nullopt}, {Hearing::stalled, std::nullopt},
  };
  for (const auto& [hearing, stored] : permissions) EXPECT_EQ(EventFolding::permissionHeard(hearing), stored);
}

}  // namespace
}  // namespace tolva::MacApp::Testing
