#pragma once
// The settings window's host for the gallery and screen tests: the settings
// in memory, a sample audit log and credits, the sample sync service, pack
// library and diagnostics. It records what it was asked so tests can check.
#include "SettingsWindow/Quick/SettingsHost.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <memory>

namespace tolva::SettingsWindow {

class SampleSettingsHost final : public SettingsHost {
  Q_OBJECT

 public:
  struct Options {
    Modes::AppUse use = Modes::AppUse::therapy;
    bool isOpen = true;
    // Sync offered by this build, and whether it is on.
    bool offersSync = true;
    bool syncIsOn = false;
    std::optional<DeviceCapacity::DeviceTier> tier;
    std::vector<Records::AuditEntry> auditLog = sampleAuditLog();
    std::optional<TranscriptWait> wait;
  };

  explicit SampleSettingsHost(Options options, QObject* parent = nullptr);
  ~SampleSettingsHost() override;

  // One entry of each kind, a minute apart, oldest first.
  static std::vector<Records::AuditEntry> sampleAuditLog();

  bool isOpen() const override { return options_.isOpen; }
  void setOpen(bool open);
  AppModel::AppSettings settings() const override { return settings_; }
  void updateSettings(const std::function<void(AppModel::AppSettings&)>& change) override;
  void setAppUse(Modes::AppUse use) override;
  std::int64_t patientFolderCount() const override { return 3; }
  bool locksWhenNotInFront() const override { return locksWhenNotInFront_; }
  void setLocksWhenNotInFront(bool on) override;
  void lockNow() override { setOpen(false); }
  void readAuditLog(std::function<void(std::vector<Records::AuditEntry>)> answer) override;
  void eraseEverything() override;
  std::vector<Credit> credits() const override;
  void openWebPage(const std::string& name) override { openedPages.push_back(name); }
  QObject* makeLanguagesModel(QObject* parent) override;
  QObject* makeDiagnosticsModel(QObject* parent) override;
  void leftLanguages() override { ++languagesLeft; }
  SyncUI::SyncModel* syncModel() const override { return syncModel_; }
  std::optional<DeviceCapacity::DeviceTier> deviceTier() const override { return options_.tier; }
  bool transcribesArrivals() const override { return transcribesArrivals_; }
  void setTranscribesArrivals(bool on) override;
  SyncUI::SyncTurnOnModel* syncTurnOn() const override { return turnOn_; }
  void beginSyncTurnOn() override;
  void finishSyncTurnOn(std::optional<SyncUI::SyncTurnOnModel::Outcome> outcome) override;
  void transcriptWait(const TolvaCore::Uuid&, std::function<void(std::optional<TranscriptWait>)> answer) override {
    answer(options_.wait);
  }
  void transcribeHere(const TolvaCore::Uuid& session, std::function<void()> done) override;
  std::int64_t revision() const override { return revision_; }
  DesktopRecording::MacRecordingSettings recordingSettings() const override { return recordingSettings_; }
  void setRecordingSettings(const DesktopRecording::MacRecordingSettings& settings) override;
  // Two microphones, the second the default.
  std::vector<SystemAudio::AudioDeviceInfo> microphones() const override;
  std::set<DesktopRecording::ShortcutAction> unavailableShortcuts() const override { return unavailable; }

  std::shared_ptr<SyncUI::SampleSyncService> syncService() const { return service_; }

  // What the window asked, for tests.
  int erased = 0;
  int languagesLeft = 0;
  std::vector<std::string> openedPages;
  std::vector<std::optional<SyncUI::SyncTurnOnModel::Outcome>> finishedTurnOns;
  // The take-over waits until `finishTakingOver`.
  std::vector<std::function<void()>> takeOvers;
  void finishTakingOver(std::optional<TranscriptWait> wait);
  std::set<DesktopRecording::ShortcutAction> unavailable{DesktopRecording::ShortcutAction::markMoment};

 private:
  Options options_;
  AppModel::AppSettings settings_;
  bool locksWhenNotInFront_ = false;
  bool transcribesArrivals_ = true;
  DesktopRecording::MacRecordingSettings recordingSettings_;
  std::int64_t revision_ = 0;
  std::shared_ptr<SyncUI::SampleSyncService> service_;
  SyncUI::SyncModel* syncModel_ = nullptr;
  SyncUI::SyncTurnOnModel* turnOn_ = nullptr;
};

}  // namespace tolva::SettingsWindow
