#pragma once
#include "AppCore/SpeedRecords.hpp"
#include "AppModel/AppModel.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <memory>

namespace tolva::SettingsWindow {

// The settings window over the application model: its phase and lock, the
// owner's settings, the audit log of the open library, and the languages and
// diagnostics screens over the environment's pack library, erasing,
// the acknowledgements and the maker's pages. What the application model
// does not offer itself comes through `Wiring`.
class AppModelSettingsHost final : public SettingsHost {
  Q_OBJECT

 public:
  struct Wiring {
    // Keeps "Lock when Tolva is not in front", a setting of this computer alone.
    std::shared_ptr<Platform::Preferences> preferences;
    std::shared_ptr<const AppCore::SpeedRecords> speeds;
    // Opens a web address; the desktop's handler when not given.
    std::function<void(const std::string& address)> openAddress;
    // The recording settings' keeper; without one they are read from and
    // stored in `preferences` here, with no microphones listed.
    struct Recording {
      std::function<DesktopRecording::MacRecordingSettings()> settings;
      std::function<void(const DesktopRecording::MacRecordingSettings&)> setSettings;
      std::function<std::vector<SystemAudio::AudioDeviceInfo>()> microphones;
      std::function<std::set<DesktopRecording::ShortcutAction>()> unavailableShortcuts;
    };
    std::optional<Recording> recording;
  };

  // The application model's lock follows the stored switch, off when never set.
  AppModelSettingsHost(AppModel::AppModel& app, Wiring wiring, QObject* parent = nullptr);

  static constexpr const char* locksWhenNotInFrontKey = "macLocksWhenNotInFront";

  bool isOpen() const override;
  AppModel::AppSettings settings() const override { return app_.settings(); }
  void updateSettings(const std::function<void(AppModel::AppSettings&)>& change) override;
  void setAppUse(Modes::AppUse use) override { app_.setAppUse(use); }
  std::int64_t patientFolderCount() const override { return app_.patientFolderCount(); }
  bool locksWhenNotInFront() const override { return app_.locksWhenLeft(); }
  void setLocksWhenNotInFront(bool on) override;
  void lockNow() override { app_.lockNow(); }
  void readAuditLog(std::function<void(std::vector<Records::AuditEntry>)> answer) override;
  void eraseEverything() override;
  std::vector<Credit> credits() const override;
  void openWebPage(const std::string& name) override;
  QObject* makeLanguagesModel(QObject* parent) override;
  QObject* makeDiagnosticsModel(QObject* parent) override;
  void leftLanguages() override { app_.libraryDidChange(); }
  // Made once the library is open and sync has been opened; dropped when
  // the library closes, since sync may open anew over another library.
  SyncUI::SyncModel* syncModel() const override { return syncModel_; }
  std::optional<DeviceCapacity::DeviceTier> deviceTier() const override;
  bool transcribesArrivals() const override { return app_.syncCoordinator().transcribesArrivals(); }
  void setTranscribesArrivals(bool on) override;
  SyncUI::SyncTurnOnModel* syncTurnOn() const override;
  void beginSyncTurnOn() override { app_.beginSyncTurnOn(); }
  void finishSyncTurnOn(std::optional<SyncUI::SyncTurnOnModel::Outcome> outcome) override;
  void transcriptWait(const TolvaCore::Uuid& session, std::function<void(std::optional<TranscriptWait>)> answer) override;
  void transcribeHere(const TolvaCore::Uuid& session, std::function<void()> done) override;
  std::int64_t revision() const override { return app_.revision(); }
  DesktopRecording::MacRecordingSettings recordingSettings() const override;
  void setRecordingSettings(const DesktopRecording::MacRecordingSettings& settings) override;
  std::vector<SystemAudio::AudioDeviceInfo> microphones() const override;
  std::set<DesktopRecording::ShortcutAction> unavailableShortcuts() const override;
  // The keeper tells of a change made elsewhere (the tray, a refused key).
  void recordingSettingsDidChange() { emit recordingSettingsChanged(); }

 private:
  void followLibrary();

  AppModel::AppModel& app_;
  Wiring wiring_;
  SyncUI::SyncModel* syncModel_ = nullptr;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::SettingsWindow
