#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "DesktopRecording/MacRecording.hpp"
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "DesktopRecording/MacRecordingState.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#endif

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

namespace tolva::DesktopRecording {

// The model of one desktop recording: the choices of its set-up, the phase
// of the recording and what the running recording reports. Lives on the
// main thread; the service's blocking operations run on `calls`, and the
// running recording's events arrive on the main thread. `changed` fires
// once after each step that changed the state, never for one that did not.
class MacRecordingModel : public QObject {
  Q_OBJECT

 public:
  using Phase = MacRecordingState::Phase;

  // Loads microphones, applications, sound output and permissions from the
  // service at once. `calls` must outlive the model.
  MacRecordingModel(std::shared_ptr<MacRecording> service, const MacRecordingSettings& settings,
                    std::vector<TolvaCore::LanguageCode> languages, TolvaCore::LanguageCode language,
                    ScreenRuntime::EngineCalls& calls, QObject* parent = nullptr);
  ~MacRecordingModel() override;

  const MacRecordingState& state() const { return state_; }
  MacRecording& service() { return *service_; }

  // The set-up's choices, written by the screens.
  void setSource(MacRecordingSource source);
  void setSoundFrom(SystemAudio::TapTarget target);
  void setMicrophoneUID(std::optional<std::string> uid);
  void setMode(TolvaCore::RecordingMode mode);
  void setModes(std::vector<TolvaCore::RecordingMode> modes);
  void setSpeakers(SpeakerHint speakers);
  void setLanguage(TolvaCore::LanguageCode language);
  void setPatientFolders(std::vector<PatientFolder> folders);
  void setPatientFolderID(std::optional<TolvaCore::Uuid> id);
  void setSessionType(TolvaCore::SessionType type);
  void setAsksClinicalMaterial(bool asks);
  void setDiscussesPatients(bool discusses);

  // Opens the set-up of a new recording of `source`, into `folder` when it
  // is a listed patient folder; nothing once a recording is starting.
  void prepare(MacRecordingSource source, std::optional<TolvaCore::Uuid> folder);
  // Leaves the set-up; nothing once a recording is starting.
  void cancelSetup();
  // Starts when the choices allow, or asks for the missing permissions first.
  void start();
  // Starts the recording of the current choices, whatever the permissions;
  // the permission step calls it once everything is allowed.
  void beginRecording();
  // From the permissions step: records the microphone alone instead.
  void recordMicrophoneOnly();
  void updatePermission(RecordingPermission permission, PermissionState state);
  void refreshPermissions();
  void pause();
  void resume();
  void togglePause();
  void markMoment();
  // While recording: asks the service to finish and returns to set-up when
  // it has; `done` (optional) is called then, or at once in other phases.
  void finish(std::function<void()> done = {});
  void handleShortcut(ShortcutAction action);

 signals:
  void changed();

 private:
  void reload();
  void follow(std::shared_ptr<MacRecordingEvents> events);
  void stopFollowing();
  void apply(const MacRecordingEvent& event);
  // Runs `edit` on the state and announces a change when there was one.
  template <class Edit>
  void change(Edit edit) {
    const auto before = state_;
    edit(state_);
    if (!(state_ == before)) emit changed();
  }

  std::shared_ptr<MacRecording> service_;
  ScreenRuntime::EngineCalls& calls_;
  MacRecordingState state_;
  std::jthread follower_;
};

}  // namespace tolva::DesktopRecording
