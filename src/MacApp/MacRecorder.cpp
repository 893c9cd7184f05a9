// The track recorder's header reads before Qt's, whose `emit` macro it would trip on.
#include "Capture/TrackRecorder.hpp"
#include "DesktopRecording/DesktopRecorder.hpp"
#include "MacApp/MacRecorder.hpp"

#include "MacApp/EventFolding.hpp"
#include "MacApp/MacApp.hpp"
#include "MacApp/MainThreadAnswer.hpp"
#include "Platform/SdBus/BusConnection.hpp"
#include "SystemAudio/AudioDevices.hpp"

#include <QThread>

namespace tolva::MacApp {

using namespace DesktopRecording;
using Capture::RecorderError;
using Capture::TrackRecorderEvent;
using RecordingControl::RecordingPlan;
using Role = TolvaCore::RecordingTrackRole;

struct MacRecorder::Running {
  MacRecordingRequest request;
  RecordingPlan plan;
  std::unique_ptr<Capture::TrackRecorder> recorder;
  std::shared_ptr<MacRecordingEvents> events;
  std::thread forwarder;
  Platform::SleepHold awake;
};

namespace {

constexpr const char* asked = "asked";
constexpr const char* refused = "refused";

// The folder and the written plan of a new recording.
struct Planned {
  RecordingPlan plan;
  std::filesystem::path directory;
};

// The folder a request records into: its own patient folder, else the one
// the library feed chooses for its mode.
void chooseFolder(MacApp& app, const MacRecordingRequest& request,
                  std::function<void(std::optional<Records::Folder>)> answer) {
  if (!request.folderID) return app.feed().folderForRecording(request.mode, std::move(answer));
  const auto* environment = app.model().environment();
  if (!environment) return answer(std::nullopt);
  std::optional<Records::Folder> folder;
  try {
    folder = environment->records->folder(*request.folderID);
  } catch (const std::exception&) {
    // An unreadable store offers no folder.
  }
  if (folder && folder->kind != TolvaCore::FolderKind::patient) folder.reset();
  answer(folder);
}

RecordingPlan planFor(const MacRecordingRequest& request, const Records::Folder& folder, bool asksClinicalMaterial) {
  RecordingPlan plan;
  plan.id = TolvaCore::Uuid::random();
  plan.folderID = folder.id;
  plan.folderName = folder.name;
  plan.mode = request.mode;
  plan.sessionType = request.sessionType;
  plan.language = request.language;
  plan.isClinicalMaterial = request.isClinicalMaterial && asksClinicalMaterial;
  plan.declaredParticipants = request.declaredParticipants();
  return plan;
}

Capture::TrackRecorderConfiguration configurationFor(const MacRecordingRequest& request,
                                                     const std::filesystem::path& directory) {
  Capture::TrackRecorderConfiguration configuration;
  configuration.recording = {directory, 60, true, 3};
  configuration.source = request.source;
  configuration.microphoneUID = request.microphoneUID;
  configuration.tapTarget = request.tapTarget;
  configuration.watchdogIntervalSeconds = 0.5;
  return configuration;
}

bool recordsSystem(MacRecordingSource source) {
  const auto roles = Capture::trackRoles(source);
  return std::find(roles.begin(), roles.end(), Role::system) != roles.end();
}

}  // namespace

MacRecorder::MacRecorder(RecorderServices services, std::shared_ptr<Platform::Preferences> preferences)
    : services_(std::move(services)),
      preferences_(std::move(preferences)),
      queries_(std::make_unique<DesktopRecorder>(
          *services_.host, *services_.continuousClock, *services_.wallClock, std::filesystem::path{},
          [](const MacRecordingRequest&, const TolvaCore::RecordingManifest&, const std::filesystem::path&) {},
          nullptr, services_.permissions.get())) {}

MacRecorder::~MacRecorder() {
  std::lock_guard lock(mutex_);
  if (!running_) return;
  try {
    running_->recorder->stop();  // ends its events, and so the forwarder
  } catch (const RecorderError&) {
    // Going away without finishing keeps nothing; the folder stays for recovery.
  }
  if (running_->forwarder.joinable()) running_->forwarder.join();
}

void MacRecorder::setApp(MacApp* app) { app_ = app; }

void MacRecorder::abandon() { abandoned_ = true; }

std::vector<SystemAudio::AudioDeviceInfo> MacRecorder::microphones() {
  try {
    return queries_->microphones();
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<SoundApp> MacRecorder::apps() {
  try {
    return queries_->apps();
  } catch (const std::exception&) {
    return {};
  }
}

AudioOutput MacRecorder::output() {
  try {
    switch (SystemAudio::AudioDevices::defaultOutput(*services_.host).transport) {
      case SystemAudio::AudioDeviceInfo::Transport::builtIn: return AudioOutput::macSpeakers;
      case SystemAudio::AudioDeviceInfo::Transport::bluetooth: return AudioOutput::headphones;
      default: return AudioOutput::unknown;
    }
  } catch (const std::exception&) {
    return AudioOutput::unknown;  // no default output
  }
}

std::optional<std::string> MacRecorder::storedPermission() const {
  const auto value = preferences_->value(permissionKey);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

void MacRecorder::storePermission(const std::string& value) {
  try {
    preferences_->setValue(permissionKey, value);
  } catch (const std::exception&) {
    // Our own view of the permission; unstored, it is asked again.
  }
}

PermissionState MacRecorder::permission(RecordingPermission permission) {
  if (permission == RecordingPermission::microphone) return queries_->permission(permission);
  // Where the desktop itself refuses the other applications' sound, that holds.
  if (queries_->permission(permission) == PermissionState::refused) return PermissionState::refused;
  const auto stored = storedPermission();
  if (stored == asked) return PermissionState::allowed;
  if (stored == refused) return PermissionState::refused;
  return PermissionState::notAsked;
}

PermissionState MacRecorder::requestPermission(RecordingPermission permission) {
  if (permission == RecordingPermission::microphone) return queries_->requestPermission(permission);
  // The desktop puts no question of its own before the first tap, so asking
  // only notes that it was asked; a refusal shows when a tap hears nothing.
  storePermission(asked);
  return PermissionState::allowed;
}

void MacRecorder::openSettings(RecordingPermission permission) {
  queries_->openSettings(permission);
  // Sent to the settings, the user may have allowed it.
  if (permission == RecordingPermission::systemAudio && storedPermission() == refused) storePermission(asked);
}

std::shared_ptr<MacRecordingEvents> MacRecorder::start(const MacRecordingRequest& request) {
  std::lock_guard lock(mutex_);
  const QPointer<MacApp> app = app_;
  if (running_ || !app || QThread::currentThread() == app->thread()) throw RecorderError::invalidState();

  const auto planned = answerFromMainThread<std::optional<Planned>>(app, abandoned_, [app, request](auto answer) {
    chooseFolder(*app, request, [app, request, answer](std::optional<Records::Folder> folder) {
      if (!folder || !app) return answer(std::nullopt);
      const auto plan = planFor(request, *folder, app->model().featurePolicy().asksClinicalMaterial);
      const auto directory = app->model().writePlan(plan);
      if (!directory) return answer(std::nullopt);
      answer(Planned{plan, *directory});
    });
  });
  if (!planned || !*planned) throw RecorderError::invalidState();

  const auto configuration = configurationFor(request, (*planned)->directory);
  auto recorder = std::make_unique<Capture::TrackRecorder>(
      configuration, Capture::TrackRecorder::hostServices(*services_.host, configuration, *services_.continuousClock,
                                                          *services_.wallClock, [] { return true; }));
  try {
    recorder->start();
  } catch (...) {
    recorder.reset();
    const auto plan = (*planned)->plan;
    answerFromMainThread<bool>(app, abandoned_, [app, plan](auto answer) {
      if (app) app->model().discardRecording(plan);
      answer(true);
    });
    throw;
  }

  if (recordsSystem(request.source) && storedPermission() != asked && storedPermission() != refused)
    storePermission(asked);
  running_ = std::make_unique<Running>();
  running_->request = request;
  running_->plan = (*planned)->plan;
  running_->recorder = std::move(recorder);
  if (services_.keepAwake) {
    try {
      running_->awake = services_.keepAwake->hold("Recording");
    } catch (const Platform::BusError&) {
      // Staying awake is a courtesy: without logind the recording still runs.
    }
  }
  running_->events = std::make_shared<MacRecordingEvents>(TolvaCore::BufferingPolicy::newest(256));
  running_->forwarder = std::thread([this, running = running_.get()] { forward(*running); });
  return running_->events;
}

// Runs on the forwarder until the track recorder's events end with its stop.
void MacRecorder::forward(Running& running) {
  EventFolding folding(running.request.source);
  while (auto event = running.recorder->events().next()) {
    if (const auto* heard = std::get_if<TrackRecorderEvent::SystemHearing>(&event->value))
      if (const auto permission = EventFolding::permissionHeard(heard->hearing)) storePermission(*permission);
    if (auto folded = folding.fold(*event)) running.events->yield(std::move(*folded));
  }
}

void MacRecorder::pause() {
  std::lock_guard lock(mutex_);
  if (running_) running_->recorder->pause();
}

void MacRecorder::resume() {
  std::lock_guard lock(mutex_);
  if (running_) running_->recorder->resume();
}

TolvaCore::Marker MacRecorder::markMoment(TolvaCore::Marker::Kind kind) {
  std::lock_guard lock(mutex_);
  if (running_) return running_->recorder->addMarker(kind, std::nullopt);
  return TolvaCore::Marker{TolvaCore::Uuid::random(), kind, 0, std::nullopt};
}

void MacRecorder::finish() {
  std::lock_guard lock(mutex_);
  const QPointer<MacApp> app = app_;
  if (!running_ || !app || QThread::currentThread() == app->thread()) return;
  std::optional<TolvaCore::RecordingManifest> manifest;
  try {
    manifest = running_->recorder->stop();
  } catch (const RecorderError&) {
    // A failed stop keeps nothing.
  }
  if (running_->forwarder.joinable()) running_->forwarder.join();
  running_->events->finish();
  const auto plan = running_->plan;
  running_.reset();  // also lets the computer sleep again

  const bool hasSound = manifest && !manifest->allSegments().empty();
  answerFromMainThread<bool>(app, abandoned_, [app, plan, manifest, hasSound](auto answer) {
    const auto notSaved = [app, plan, answer] {
      if (app) {
        app->model().discardRecording(plan);
        app->setNotice(MacNotice::recordingNotSaved());
      }
      answer(false);
    };
    if (!hasSound || !app) return notSaved();
    app->model().saveRecording(*manifest, plan, [app, notSaved, answer](bool stored) {
      if (!stored || !app) return notSaved();
      // Shown selected among all recordings rather than on the processing route.
      const auto& path = app->model().path();
      const auto* processing = path.empty() ? nullptr : std::get_if<AppModel::Routes::Processing>(&path.back());
      if (processing) {
        const auto id = processing->id;
        app->model().setPath({});
        app->refreshLibrary([app, id] {
          if (!app) return;
          app->library().setSection(LibraryUI::LibrarySection::all());
          app->library().setSelectedRecordingID(id);
        });
      }
      answer(true);
    });
  });
}

bool MacRecorder::isRecording() const {
  std::lock_guard lock(mutex_);
  return running_ != nullptr;
}

}  // namespace tolva::MacApp
