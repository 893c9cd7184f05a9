#pragma once
#include "AppModel/AppSettings.hpp"
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "DeviceCapacity/DeviceTier.hpp"
#include "Records/AuditEntry.hpp"
#include "SettingsWindow/Credit.hpp"
#include "SettingsWindow/SyncPaneRules.hpp"
#include "SystemAudio/AudioDeviceInfo.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::SyncUI {
class SyncModel;
}

namespace tolva::SettingsWindow {

// What the settings window reads and changes: the application model's state
// and operations for the real window, sample values in the gallery. Main
// thread only; an answer given to an asynchronous call arrives on the main
// thread. The signals fire when what they name has changed.
class SettingsHost : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~SettingsHost() override;

  // The main phase with the library unlocked.
  virtual bool isOpen() const = 0;
  virtual AppModel::AppSettings settings() const = 0;
  // Applies `change` to a copy of the settings; an equal result stores nothing.
  virtual void updateSettings(const std::function<void(AppModel::AppSettings&)>& change) = 0;
  virtual void setAppUse(Modes::AppUse use) = 0;
  virtual std::int64_t patientFolderCount() const = 0;
  virtual bool locksWhenNotInFront() const = 0;
  virtual void setLocksWhenNotInFront(bool on) = 0;
  virtual void lockNow() = 0;

  // The audit log oldest first; empty when the library is not open or the
  // log cannot be read.
  virtual void readAuditLog(std::function<void(std::vector<Records::AuditEntry>)> answer) = 0;
  // Erases the library on this computer and returns to first-run setup.
  virtual void eraseEverything() = 0;
  virtual std::vector<Credit> credits() const = 0;
  // Opens the maker's page of that name ("privacy", "terms") in the browser.
  virtual void openWebPage(const std::string& name) = 0;

  // The panes' screen models, owned by `parent`; none while they cannot be
  // made (the library's storage not open).
  virtual QObject* makeLanguagesModel(QObject* parent) = 0;
  virtual QObject* makeDiagnosticsModel(QObject* parent) = 0;
  // The owner's language for new recordings follows the languages screen.
  virtual void leftLanguages() = 0;

  // Sync: absent in a build without it or before it is opened.
  virtual SyncUI::SyncModel* syncModel() const = 0;
  virtual std::optional<DeviceCapacity::DeviceTier> deviceTier() const = 0;
  virtual bool transcribesArrivals() const = 0;
  virtual void setTranscribesArrivals(bool on) = 0;
  // The open turn-on flow, one at a time; opening while one is open does nothing.
  virtual SyncUI::SyncTurnOnModel* syncTurnOn() const = 0;
  virtual void beginSyncTurnOn() = 0;
  // Ends the open flow with its outcome, or none when it was closed unfinished.
  virtual void finishSyncTurnOn(std::optional<SyncUI::SyncTurnOnModel::Outcome> outcome) = 0;
  // Whether the recording waits for a transcript from another device.
  virtual void transcriptWait(const TolvaCore::Uuid& session,
                              std::function<void(std::optional<TranscriptWait>)> answer) = 0;
  virtual void transcribeHere(const TolvaCore::Uuid& session, std::function<void()> done) = 0;
  // Recording on this computer: its settings, changed as a whole; the
  // microphones connected now (empty when they cannot be listed); the
  // shortcut actions whose keys the desktop refused.
  virtual DesktopRecording::MacRecordingSettings recordingSettings() const = 0;
  virtual void setRecordingSettings(const DesktopRecording::MacRecordingSettings& settings) = 0;
  virtual std::vector<SystemAudio::AudioDeviceInfo> microphones() const = 0;
  virtual std::set<DesktopRecording::ShortcutAction> unavailableShortcuts() const = 0;

  // Raised whenever the library changes.
  virtual std::int64_t revision() const = 0;

 signals:
  void openChanged();
  void settingsChanged();
  void locksWhenNotInFrontChanged();
  void syncChanged();
  void syncTurnOnChanged();
  void recordingSettingsChanged();
  void revisionChanged();
};

}  // namespace tolva::SettingsWindow
