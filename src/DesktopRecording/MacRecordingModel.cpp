#include "DesktopRecording/MacRecordingModel.hpp"

#include <QPointer>

#include <algorithm>

namespace tolva::DesktopRecording {

using TolvaCore::RecordingMode;

MacRecordingModel::MacRecordingModel(std::shared_ptr<MacRecording> service, const MacRecordingSettings& settings,
                                     std::vector<TolvaCore::LanguageCode> languages, TolvaCore::LanguageCode language,
                                     ScreenRuntime::EngineCalls& calls, QObject* parent)
    : QObject(parent), service_(std::move(service)), calls_(calls) {
  state_.source = settings.defaultSource;
  state_.microphoneUID = settings.microphoneUID;
  state_.languages = std::move(languages);
  state_.language = std::move(language);
  reload();
}

MacRecordingModel::~MacRecordingModel() { stopFollowing(); }

void MacRecordingModel::setSource(MacRecordingSource source) { change([&](auto& s) { s.source = source; }); }
void MacRecordingModel::setSoundFrom(SystemAudio::TapTarget target) {
  change([&](auto& s) { s.soundFrom = std::move(target); });
}
void MacRecordingModel::setMicrophoneUID(std::optional<std::string> uid) {
  change([&](auto& s) { s.microphoneUID = std::move(uid); });
}
void MacRecordingModel::setMode(RecordingMode mode) { change([&](auto& s) { s.setMode(mode); }); }
void MacRecordingModel::setModes(std::vector<RecordingMode> modes) {
  change([&](auto& s) { s.modes = std::move(modes); });
}
void MacRecordingModel::setSpeakers(SpeakerHint speakers) { change([&](auto& s) { s.speakers = speakers; }); }
void MacRecordingModel::setLanguage(TolvaCore::LanguageCode language) {
  change([&](auto& s) { s.language = std::move(language); });
}
void MacRecordingModel::setPatientFolders(std::vector<PatientFolder> folders) {
  change([&](auto& s) { s.patientFolders = std::move(folders); });
}
void MacRecordingModel::setPatientFolderID(std::optional<TolvaCore::Uuid> id) {
  change([&](auto& s) { s.setPatientFolderID(id); });
}
void MacRecordingModel::setSessionType(TolvaCore::SessionType type) { change([&](auto& s) { s.sessionType = type; }); }
void MacRecordingModel::setAsksClinicalMaterial(bool asks) { change([&](auto& s) { s.asksClinicalMaterial = asks; }); }
void MacRecordingModel::setDiscussesPatients(bool discusses) {
  change([&](auto& s) { s.discussesPatients = discusses; });
}

void MacRecordingModel::reload() {
  state_.microphones = service_->microphones();
  state_.apps = service_->apps();
  state_.output = service_->output();
  state_.microphonePermission = service_->permission(RecordingPermission::microphone);
  state_.systemAudioPermission = service_->permission(RecordingPermission::systemAudio);
  // An application that is gone can no longer be heard alone.
  if (const auto& app = state_.soundFrom.appID; app && std::ranges::find(state_.apps, *app, &SoundApp::id) == state_.apps.end())
    state_.soundFrom = SystemAudio::TapTarget::everythingExceptTolva();
}

void MacRecordingModel::prepare(MacRecordingSource source, std::optional<TolvaCore::Uuid> folder) {
  if (state_.phase == Phase::starting || state_.isRecording()) return;
  change([&](MacRecordingState& s) {
    s.source = source;
    const bool offersSession = std::ranges::find(s.modes, RecordingMode::session) != s.modes.end();
    const bool listed = folder && std::ranges::find(s.patientFolders, *folder, &PatientFolder::id) != s.patientFolders.end();
    if (offersSession && listed) {
      s.setPatientFolderID(folder);
      s.setMode(RecordingMode::session);
    } else if (s.mode == RecordingMode::session) {
      const auto other = std::ranges::find_if(s.modes, [](auto mode) { return mode != RecordingMode::session; });
      s.setMode(other != s.modes.end() ? *other : RecordingMode::session);
    }
    s.discussesPatients = false;
    s.phase = Phase::setup;
    s.startFailed = false;
    reload();
    s.isPreparing = true;
  });
}

void MacRecordingModel::cancelSetup() {
  change([](MacRecordingState& s) {
    if (s.phase == Phase::permissions) s.phase = Phase::setup;
    if (s.phase == Phase::setup) s.isPreparing = false;
  });
}

void MacRecordingModel::start() {
  if (!state_.canStart()) return;
  const auto needed = permissions(state_.source);
  if (!std::ranges::all_of(needed, [&](auto each) { return state_.permission(each) == PermissionState::allowed; })) {
    change([](auto& s) { s.phase = Phase::permissions; });
    return;
  }
  beginRecording();
}

void MacRecordingModel::beginRecording() {
  const auto request = state_.request();
  change([&](MacRecordingState& s) {
    s.phase = Phase::starting;
    s.startFailed = false;
    s.isPaused = false;
    s.elapsedSeconds = 0;
    s.markers.clear();
    s.hearing = MacRecordingState::Hearing::waiting;
    s.levels.clear();
    for (auto role : Capture::trackRoles(request.source)) s.levels[role] = TrackLevel{};
  });
  auto service = service_;
  calls_.run(
      this, {}, [service, request](TolvaCore::StopToken) { return service->start(request); },
      [this, request](ScreenRuntime::Outcome<std::shared_ptr<MacRecordingEvents>> outcome) {
        if (!outcome.succeeded()) {
          // The refusal is shown as startFailed; its cause is the service's to report.
          change([](auto& s) {
            s.phase = Phase::setup;
            s.startFailed = true;
          });
          return;
        }
        change([&](auto& s) {
          s.running = request;
          s.phase = Phase::recording;
          s.isPreparing = false;
        });
        follow(outcome.value());
      });
}

void MacRecordingModel::recordMicrophoneOnly() {
  if (state_.phase != Phase::permissions || !recordsSystemAudio(state_.source) ||
      state_.microphonePermission == PermissionState::refused)
    return;
  change([](auto& s) { s.source = MacRecordingSource::microphoneOnly; });
  if (state_.microphonePermission == PermissionState::allowed) beginRecording();
}

void MacRecordingModel::updatePermission(RecordingPermission permission, PermissionState value) {
  change([&](auto& s) {
    (permission == RecordingPermission::microphone ? s.microphonePermission : s.systemAudioPermission) = value;
  });
}

void MacRecordingModel::refreshPermissions() {
  for (auto permission : {RecordingPermission::microphone, RecordingPermission::systemAudio})
    updatePermission(permission, service_->permission(permission));
}

void MacRecordingModel::pause() {
  if (state_.phase != Phase::recording || state_.isPaused) return;
  auto service = service_;
  calls_.run(this, {}, [service](TolvaCore::StopToken) { service->pause(); },
             [this](ScreenRuntime::Outcome<void> outcome) {
               if (outcome.succeeded()) change([](auto& s) { s.isPaused = true; });
             });
}

void MacRecordingModel::resume() {
  if (state_.phase != Phase::recording || !state_.isPaused) return;
  auto service = service_;
  calls_.run(this, {}, [service](TolvaCore::StopToken) { service->resume(); },
             [this](ScreenRuntime::Outcome<void> outcome) {
               // A resume the service refused leaves the recording paused.
               if (outcome.succeeded()) change([](auto& s) { s.isPaused = false; });
             });
}

void MacRecordingModel::togglePause() {
  if (state_.isPaused)
    resume();
  else
    pause();
}

void MacRecordingModel::markMoment() {
  if (state_.phase != Phase::recording || state_.isPaused) return;
  auto service = service_;
  calls_.run(
      this, {}, [service](TolvaCore::StopToken) { return service->markMoment(TolvaCore::Marker::Kind::moment); },
      [this](ScreenRuntime::Outcome<TolvaCore::Marker> outcome) {
        if (outcome.succeeded()) change([&](auto& s) { s.markers.push_back(outcome.value()); });
      });
}

void MacRecordingModel::finish(std::function<void()> done) {
  if (state_.phase != Phase::recording) {
    if (done) done();
    return;
  }
  change([](auto& s) { s.phase = Phase::finishing; });
  auto service = service_;
  calls_.run(this, {}, [service](TolvaCore::StopToken) { service->finish(); },
             [this, done = std::move(done)](ScreenRuntime::Outcome<void>) {
               // The service keeps what it recorded whether or not its finish
               // went cleanly; the model is ready for the next recording.
               stopFollowing();
               change([](auto& s) {
                 s.running.reset();
                 s.isPaused = false;
                 s.hearing = MacRecordingState::Hearing::waiting;
                 s.phase = Phase::setup;
               });
               if (done) done();
             });
}

void MacRecordingModel::handleShortcut(ShortcutAction action) {
  switch (action) {
    case ShortcutAction::startOrFinishCall:
      if (state_.isRecording())
        finish();
      else
        prepare(MacRecordingSource::call, std::nullopt);
      return;
    case ShortcutAction::recordMicrophone:
      prepare(MacRecordingSource::microphoneOnly, std::nullopt);
      return;
    case ShortcutAction::markMoment:
      markMoment();
      return;
  }
}

void MacRecordingModel::follow(std::shared_ptr<MacRecordingEvents> events) {
  stopFollowing();
  QPointer<MacRecordingModel> model(this);
  follower_ = std::jthread([model, events](std::stop_token stop) {
    while (auto event = events->next(stop))
      QMetaObject::invokeMethod(
          model, [model, event = std::move(*event)] { if (model) model->apply(event); }, Qt::QueuedConnection);
  });
}

void MacRecordingModel::stopFollowing() {
  if (!follower_.joinable()) return;
  follower_.request_stop();
  follower_.join();
}

void MacRecordingModel::apply(const MacRecordingEvent& event) {
  if (!state_.running) return;
  change([&](MacRecordingState& s) {
    if (const auto* elapsed = std::get_if<MacRecordingEvent::Elapsed>(&event.value))
      s.elapsedSeconds = elapsed->seconds;
    else if (const auto* level = std::get_if<MacRecordingEvent::Level>(&event.value))
      s.levels[level->track] = level->level;
    else if (const auto* hearing = std::get_if<MacRecordingEvent::SystemHearing>(&event.value))
      s.hearing = hearing->hearing;
  });
}

}  // namespace tolva::DesktopRecording
