#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "AppCore/SpeedRecords.hpp"
#include "AppModel/AppModel.hpp"
#include "AppServices/SessionService.hpp"
#include "DesktopRecording/GlobalShortcuts.hpp"
#include "DesktopRecording/MacRecordingModel.hpp"
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "DesktopRecording/RecordingChoices.hpp"
#include "DeviceCapacity/DeviceAssessment.hpp"
#include "LibraryFeed/LibraryFeed.hpp"
#include "LibraryUI/BatchImport.hpp"
#include "LibraryUI/Quick/LibraryModel.hpp"
#include "MacApp/MacNotice.hpp"
#include "MacApp/MacRecorder.hpp"
#include "Modes/NewFolderDraft.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "ScreenRuntime/ScreenTimer.hpp"
#endif

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::SessionReview {
class ReviewModel;
}

namespace tolva::MacApp {

struct ImportRun;

// What the application model runs on beyond the application model's own
// platform: the recorder's sound services, the global hot keys and sync's
// view of the library. Tests give simulated ones; `desktop()` the real.
struct MacAppServices {
  using MakeHotKeys = std::function<std::unique_ptr<Platform::GlobalHotKeys>(Platform::HotKeyPressed)>;

  RecorderServices recorder;
  MakeHotKeys makeHotKeys = &Platform::makeGlobalHotKeys;
  std::shared_ptr<LibraryFeed::LibrarySync> librarySync = std::make_shared<LibraryFeed::NoLibrarySync>();

  // PipeWire (a host without devices when no session answers), logind's
  // sleep inhibitor and the desktop's recording permissions, with the
  // system clocks.
  static MacAppServices desktop();
};

// The desktop application's own model, one per run, made and kept by the
// entry (tests make their own): the application model, the library feed
// with its library model, the recorder and the recording model, and the few
// states only the desktop windows need. It turns the application's activity
// changes into the scene phases of the away lock. Main thread only; each
// property's signal fires only when its value changes, `recordingChanged`
// on every assignment.
class MacApp final : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool locksWhenNotInFront READ locksWhenNotInFront WRITE setLocksWhenNotInFront NOTIFY
                 locksWhenNotInFrontChanged)
  Q_PROPERTY(bool isPickingFiles READ isPickingFiles WRITE setIsPickingFiles NOTIFY isPickingFilesChanged)
  Q_PROPERTY(bool showsInspector READ showsInspector WRITE setShowsInspector NOTIFY showsInspectorChanged)
  Q_PROPERTY(bool isFinding READ isFinding WRITE setIsFinding NOTIFY isFindingChanged)
  Q_PROPERTY(bool syncTurnOnIsInSettings READ syncTurnOnIsInSettings WRITE setSyncTurnOnIsInSettings NOTIFY
                 syncTurnOnIsInSettingsChanged)
  Q_PROPERTY(bool isCreatingFolder READ isCreatingFolder WRITE setIsCreatingFolder NOTIFY isCreatingFolderChanged)
  Q_PROPERTY(QStringList languages READ languageCodes NOTIFY languagesChanged)
  Q_PROPERTY(bool hasUnsupported READ hasUnsupported NOTIFY unsupportedChanged)
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY importingChanged)
  Q_PROPERTY(int importingDone READ importingDone NOTIFY importingChanged)
  Q_PROPERTY(int importingTotal READ importingTotal NOTIFY importingChanged)
  Q_PROPERTY(bool hasBatch READ hasBatch NOTIFY batchChanged)
  Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)
  Q_PROPERTY(QString speakerCountSessionID READ speakerCountSessionID NOTIFY speakerCountSessionChanged)

 public:
  using Done = std::function<void()>;
  using ShortcutAction = DesktopRecording::ShortcutAction;
  using MacRecordingSource = DesktopRecording::MacRecordingSource;

  static constexpr const char* locksKey = "macLocksWhenNotInFront";
  static constexpr const char* deviceNotSupportedKey = "deviceNotSupportedShown";

  // `preferences` keeps this computer's own settings (usually the platform's).
  MacApp(AppModel::AppPlatform platform, std::shared_ptr<Platform::Preferences> preferences,
         MacAppServices services = MacAppServices::desktop(), QObject* parent = nullptr);
  ~MacApp() override;

  AppModel::AppModel& model() { return *model_; }
  LibraryFeed::LibraryFeed& feed() { return *feed_; }
  LibraryUI::LibraryModel& library() { return *library_; }
  MacRecorder& recorder() { return *recorder_; }
  // Made or replaced by refreshRecordingSetup while no recording runs.
  DesktopRecording::MacRecordingModel* recording() const { return recording_.get(); }

  // --- this computer's settings ---------------------------------------------
  // The stored settings; without any, or unreadable ones, no microphone, the
  // call source, no tray item and no shortcuts.
  static DesktopRecording::MacRecordingSettings loadRecordingSettings(const Platform::Preferences& preferences);
  const DesktopRecording::MacRecordingSettings& recordingSettings() const { return recordingSettings_; }
  // Stores a different value in the preferences and registers the shortcuts
  // again when they changed.
  void setRecordingSettings(DesktopRecording::MacRecordingSettings settings);
  bool locksWhenNotInFront() const { return locksWhenNotInFront_; }
  void setLocksWhenNotInFront(bool on);

  // --- window states -----------------------------------------------------------
  bool isPickingFiles() const { return isPickingFiles_; }
  void setIsPickingFiles(bool on);
  bool showsInspector() const { return showsInspector_; }
  void setShowsInspector(bool on);
  bool isFinding() const { return isFinding_; }
  void setIsFinding(bool on);
  bool syncTurnOnIsInSettings() const { return syncTurnOnIsInSettings_; }
  void setSyncTurnOnIsInSettings(bool on);
  bool isCreatingFolder() const { return isCreatingFolder_; }
  void setIsCreatingFolder(bool on);
  // The session whose speaker-count sheet is open.
  const std::optional<TolvaCore::Uuid>& speakerCountSession() const { return speakerCountSession_; }
  void setSpeakerCountSession(std::optional<TolvaCore::Uuid> session);
  QString speakerCountSessionID() const;

  // --- what the application knows ------------------------------------------------
  const std::set<ShortcutAction>& unavailableShortcuts() const { return unavailableShortcuts_; }
  // Languages with an installed pack, in catalogue order.
  const std::vector<TolvaCore::LanguageCode>& languages() const { return languages_; }
  QStringList languageCodes() const;
  const std::optional<double>& minutesPerHour() const { return minutesPerHour_; }
  const std::optional<DeviceCapacity::DeviceAssessment>& unsupported() const { return unsupported_; }
  bool hasUnsupported() const { return unsupported_.has_value(); }

  // --- import ----------------------------------------------------------------------
  // The batch being set up in the batch-import sheet; null when none.
  LibraryUI::BatchImport* batch() { return batch_ ? &*batch_ : nullptr; }
  bool hasBatch() const { return batch_.has_value(); }
  // The sheet's edit of the batch; an equal batch changes nothing.
  void updateBatch(LibraryUI::BatchImport batch);
  // The id of the "Recordings" entry the batch lists before that folder exists.
  const std::optional<TolvaCore::Uuid>& recordingsStandInID() const { return recordingsStandInID_; }
  const std::optional<ImportProgress>& importing() const { return importing_; }
  bool isImporting() const { return importing_.has_value(); }
  int importingDone() const { return importing_ ? importing_->done : 0; }
  int importingTotal() const { return importing_ ? importing_->total : 0; }

  // --- notices ------------------------------------------------------------------
  const std::optional<MacNotice>& notice() const { return notice_; }
  void setNotice(std::optional<MacNotice> notice);
  bool hasNotice() const { return notice_.has_value(); }

  // --- operations -------------------------------------------------------------------
  // Registers the recording settings' shortcuts as system-wide hot keys.
  void registerShortcuts(Done done = {});
  // The application became active (true) or stopped being active (false).
  void activeChanged(bool active);
  // Files and folders opened from outside or picked: set up a batch import,
  // or wait for the library to open.
  void openFiles(std::vector<std::filesystem::path> files);
  // The batch sheet's import action; clears the batch.
  void startBatchImport(std::vector<LibraryUI::BatchImportRequest> requests);
  // The batch sheet's cancel action.
  void cancelBatchImport();
  void refreshLibrary(Done done = {});
  void refreshRecordingSetup(Done done = {});
  void updateRecordingChoices();
  // Opens the set-up of a new recording in the main window.
  void showMainWindow(std::optional<MacRecordingSource> source = std::nullopt);
  void handleShortcut(ShortcutAction action, Done done = {});
  void moveRecording(const TolvaCore::Uuid& recording, const TolvaCore::Uuid& folder, Done done = {});
  void createFolder(const Modes::NewFolderDraft& draft);
  void checkDeviceSupport(Done done = {});
  void dismissUnsupported();

  // --- derived ------------------------------------------------------------------------
  SessionReview::ReviewModel* selectedReview();
  bool inspectorIsAvailable();
  // The main window's minimum width; none unless the library is open.
  std::optional<double> libraryColumns();
  std::optional<DesktopRecording::TranscribingProgress> transcribingCount();
  // Whole minutes left of a running job's estimate, at least one; none for
  // no estimate or one that is no finite number of seconds.
  static std::optional<std::int64_t> minutesLeft(std::optional<double> secondsRemaining);

  // --- the entry's hooks -----------------------------------------------------------------
  // Opens a window by identifier ("main", "recording").
  void setOpenWindow(std::function<void(const std::string& id)> open) { openWindow_ = std::move(open); }
  void openWindow(const std::string& id);
  // Brings the application to the front.
  void setActivate(std::function<void()> activate) { activate_ = std::move(activate); }

 signals:
  void recordingChanged();
  void recordingSettingsChanged();
  void locksWhenNotInFrontChanged();
  void isPickingFilesChanged();
  void showsInspectorChanged();
  void isFindingChanged();
  void syncTurnOnIsInSettingsChanged();
  void isCreatingFolderChanged();
  void speakerCountSessionChanged();
  void unavailableShortcutsChanged();
  void languagesChanged();
  void minutesPerHourChanged();
  void unsupportedChanged();
  void batchChanged();
  void importingChanged();
  void noticeChanged();

 private:
  void activate();
  void setRecording(std::unique_ptr<DesktopRecording::MacRecordingModel> recording);
  void setLanguages(std::vector<TolvaCore::LanguageCode> languages);
  void setMinutesPerHour(std::optional<double> minutes);
  void setUnsupported(std::optional<DeviceCapacity::DeviceAssessment> assessment);
  void setBatch(std::optional<LibraryUI::BatchImport> batch);
  void setImporting(std::optional<ImportProgress> progress);
  void setUnavailableShortcuts(std::set<ShortcutAction> actions);
  void importOpenedFiles(std::vector<std::filesystem::path> files);
  void setUpBatch(std::vector<LibraryUI::BatchImportFile> files);
  void runBatchImport(std::vector<LibraryUI::BatchImportRequest> requests, AppServices::SessionService service);
  void importEach(std::shared_ptr<ImportRun> run, std::size_t next);

  std::shared_ptr<Platform::Preferences> preferences_;
  MacAppServices services_;
  std::shared_ptr<ScreenRuntime::ScreenClock> clock_;
  std::shared_ptr<AppCore::SpeedRecords> speeds_;
  std::shared_ptr<const Platform::SystemFacts> systemFacts_;
  ScreenRuntime::EngineCalls calls_{2};
  std::shared_ptr<MacRecorder> recorder_;
  std::unique_ptr<AppModel::AppModel> model_;
  std::unique_ptr<LibraryUI::LibraryModel> library_;
  std::unique_ptr<LibraryFeed::LibraryFeed> feed_;
  std::unique_ptr<DesktopRecording::MacRecordingModel> recording_;
  DesktopRecording::MacRecordingSettings recordingSettings_;
  bool locksWhenNotInFront_ = false;
  std::set<ShortcutAction> unavailableShortcuts_;
  std::vector<TolvaCore::LanguageCode> languages_;
  std::optional<double> minutesPerHour_;
  std::optional<DeviceCapacity::DeviceAssessment> unsupported_;
  std::optional<LibraryUI::BatchImport> batch_;
  std::optional<TolvaCore::Uuid> recordingsStandInID_;
  bool isPickingFiles_ = false;
  std::optional<ImportProgress> importing_;
  std::optional<MacNotice> notice_;
  bool showsInspector_ = true;
  bool isFinding_ = false;
  std::optional<TolvaCore::Uuid> speakerCountSession_;
  bool syncTurnOnIsInSettings_ = false;
  bool isCreatingFolder_ = false;
  std::unique_ptr<DesktopRecording::GlobalShortcuts> shortcuts_;
  // One registration at a time, in order; gone before the shortcuts.
  ScreenRuntime::EngineCalls shortcutCalls_{1};
  std::function<void(const std::string&)> openWindow_;
  std::function<void()> activate_;
  ScreenRuntime::ScreenTimer away_;
  std::vector<std::filesystem::path> waitingFiles_;
};

}  // namespace tolva::MacApp
