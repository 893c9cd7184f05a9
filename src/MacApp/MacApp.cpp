#include "MacApp/MacApp.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "Platform/AudioHost/PipeWireAudioHost.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"
#include "Platform/SleepInhibitor/LogindSleepInhibitor.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <cmath>

#include <QPointer>

namespace tolva::MacApp {

using DesktopRecording::MacRecordingSettings;

MacAppServices MacAppServices::desktop() {
  MacAppServices services;
  try {
    services.recorder.host = std::make_shared<Platform::PipeWireAudioHost>();
  } catch (const std::system_error&) {
    // Without a PipeWire session there is nothing to record: a host without
    // devices, on which every start fails, keeps the rest of the application.
    struct SilentHost {
      TolvaCore::ManualClock clock{TolvaCore::Date{0}};
      Platform::SimulatedAudioHost host{clock};
    };
    auto silent = std::make_shared<SilentHost>();
    services.recorder.host = std::shared_ptr<Platform::AudioHost>(silent, &silent->host);
  }
  services.recorder.continuousClock = std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous());
  services.recorder.wallClock = std::make_shared<TolvaCore::SystemWallClock>();
  services.recorder.keepAwake = std::make_shared<Platform::LogindSleepInhibitor>();
  services.recorder.permissions = std::make_shared<Platform::LinuxRecordingPermissions>();
  return services;
}

MacApp::MacApp(AppModel::AppPlatform platform, std::shared_ptr<Platform::Preferences> preferences,
               MacAppServices services, QObject* parent)
    : QObject(parent),
      preferences_(std::move(preferences)),
      services_(std::move(services)),
      clock_(platform.clock),
      speeds_(platform.jobs.speeds),
      systemFacts_(platform.systemFacts),
      recorder_(std::make_shared<MacRecorder>(services_.recorder, preferences_)),
      model_(std::make_unique<AppModel::AppModel>(std::move(platform))),
      library_(std::make_unique<LibraryUI::LibraryModel>(
          std::vector<LibraryUI::LibraryRecording>{}, std::vector<LibraryUI::LibraryFolder>{},
          LibraryUI::LibrarySyncStatus{LibraryUI::LibrarySyncStatus::NothingToSay{}}, LibraryUI::LibrarySection::all())),
      feed_(std::make_unique<LibraryFeed::LibraryFeed>(*model_, *library_, LibraryUI::localized("Computer sound"), services_.librarySync)),
      recordingSettings_(loadRecordingSettings(*preferences_)) {
  const auto locks = preferences_->value(locksKey);
  locksWhenNotInFront_ = locks && locks->is_boolean() && locks->get<bool>();
  model_->setLocksWhenLeft(locksWhenNotInFront_);
  recorder_->setApp(this);
}

MacApp::~MacApp() {
  // A recorder operation waiting for this model gives up, so that the workers
  // joined below do not wait for a main thread that answers no more.
  recorder_->abandon();
}

MacRecordingSettings MacApp::loadRecordingSettings(const Platform::Preferences& preferences) {
  if (const auto stored = preferences.value(MacRecordingSettings::preferencesKey)) {
    try {
      return MacRecordingSettings::fromJson(*stored);
    } catch (const std::exception&) {
      // Unreadable settings (not decodable, or of another shape) read as none.
    }
  }
  MacRecordingSettings settings;
  settings.showsMenuBarItem = false;
  return settings;
}

// How long after leaving the front the application counts as away.
constexpr std::chrono::seconds awayDelay{5};

template <class T>
static bool assign(T& stored, T value) {
  if (stored == value) return false;
  stored = std::move(value);
  return true;
}

void MacApp::setRecordingSettings(MacRecordingSettings settings) {
  const bool shortcutsChanged = !(settings.shortcuts == recordingSettings_.shortcuts);
  if (!assign(recordingSettings_, std::move(settings))) return;
  try {
    recordingSettings_.save(*preferences_);
  } catch (const std::exception&) {
    // Settings that cannot be stored stay for this run.
  }
  emit recordingSettingsChanged();
  if (shortcutsChanged) registerShortcuts();
}

void MacApp::setLocksWhenNotInFront(bool on) {
  if (!assign(locksWhenNotInFront_, on)) return;
  try {
    preferences_->setValue(locksKey, on);
  } catch (const std::exception&) {
    // The choice holds for this run.
  }
  model_->setLocksWhenLeft(on);
  emit locksWhenNotInFrontChanged();
}

void MacApp::setIsPickingFiles(bool on) {
  if (assign(isPickingFiles_, on)) emit isPickingFilesChanged();
}
void MacApp::setShowsInspector(bool on) {
  if (assign(showsInspector_, on)) emit showsInspectorChanged();
}
void MacApp::setIsFinding(bool on) {
  if (assign(isFinding_, on)) emit isFindingChanged();
}
void MacApp::setSyncTurnOnIsInSettings(bool on) {
  if (assign(syncTurnOnIsInSettings_, on)) emit syncTurnOnIsInSettingsChanged();
}
void MacApp::setIsCreatingFolder(bool on) {
  if (assign(isCreatingFolder_, on)) emit isCreatingFolderChanged();
}
void MacApp::setSpeakerCountSession(std::optional<TolvaCore::Uuid> session) {
  if (assign(speakerCountSession_, std::move(session))) emit speakerCountSessionChanged();
}
QString MacApp::speakerCountSessionID() const {
  return speakerCountSession_ ? QString::fromStdString(speakerCountSession_->text()) : QString();
}

QStringList MacApp::languageCodes() const {
  QStringList codes;
  for (const auto& language : languages_) codes << QString::fromStdString(language.rawValue);
  return codes;
}

void MacApp::setNotice(std::optional<MacNotice> notice) {
  if (assign(notice_, std::move(notice))) emit noticeChanged();
}
void MacApp::setRecording(std::unique_ptr<DesktopRecording::MacRecordingModel> recording) {
  recording_ = std::move(recording);
  emit recordingChanged();
}
void MacApp::setLanguages(std::vector<TolvaCore::LanguageCode> languages) {
  if (assign(languages_, std::move(languages))) emit languagesChanged();
}
void MacApp::setMinutesPerHour(std::optional<double> minutes) {
  if (assign(minutesPerHour_, minutes)) emit minutesPerHourChanged();
}
void MacApp::setUnsupported(std::optional<DeviceCapacity::DeviceAssessment> assessment) {
  if (assign(unsupported_, std::move(assessment))) emit unsupportedChanged();
}
void MacApp::setBatch(std::optional<LibraryUI::BatchImport> batch) {
  if (assign(batch_, std::move(batch))) emit batchChanged();
}
void MacApp::updateBatch(LibraryUI::BatchImport batch) {
  if (batch_) setBatch(std::move(batch));
}
void MacApp::setImporting(std::optional<ImportProgress> progress) {
  if (assign(importing_, progress)) emit importingChanged();
}
void MacApp::setUnavailableShortcuts(std::set<ShortcutAction> actions) {
  if (assign(unavailableShortcuts_, std::move(actions))) emit unavailableShortcutsChanged();
}

void MacApp::activate() {
  if (activate_) activate_();
}
void MacApp::openWindow(const std::string& id) {
  if (openWindow_) openWindow_(id);
}

void MacApp::registerShortcuts(Done done) {
  if (!shortcuts_) {
    QPointer<MacApp> self(this);
    shortcuts_ = std::make_unique<DesktopRecording::GlobalShortcuts>(
        [self](ShortcutAction action) {
          if (self) self->handleShortcut(action);
        },
        services_.makeHotKeys);
  }
  shortcutCalls_.run(
      this, {},
      [keys = shortcuts_.get(), set = recordingSettings_.shortcuts](TolvaCore::StopToken) {
        return keys->registerShortcuts(set);
      },
      [this, done](ScreenRuntime::Outcome<std::set<ShortcutAction>> refused) {
        if (refused.succeeded()) setUnavailableShortcuts(refused.value());
        if (done) done();
      });
}

void MacApp::activeChanged(bool active) {
  if (model_->hooks().isUITesting) return;
  away_.cancel();
  if (active) return model_->scenePhaseChanged(AppModel::ScenePhase::active);
  // The unlock prompt takes the focus; that is no leaving.
  if (model_->lock() == SettingsUI::LockState::unlocking) return;
  away_ = clock_->after(awayDelay, this, [this] { model_->scenePhaseChanged(AppModel::ScenePhase::background); });
}

// Filled in step by step.
}  // namespace tolva::MacApp
