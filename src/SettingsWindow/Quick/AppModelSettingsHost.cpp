#include "SettingsWindow/Quick/AppModelSettingsHost.hpp"

#include "AppCore/DiagnosticsService.hpp"
#include "AppCore/InstalledPacks.hpp"
#include "AppCore/ModelPreparer.hpp"
#include "AppModel/Acknowledgement.hpp"
#include "AppModel/RatingPrompt.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/Quick/LanguagesModel.hpp"
#include "SettingsUI/DiagnosticsModel.hpp"
#include "SettingsUI/Quick/DiagnosticsScreenModel.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <QLocale>

#include <chrono>

namespace tolva::SettingsWindow {

namespace {

// The languages screen's speeds and stops, from the installed packs.
class InstalledPackServices final : public LanguagesUI::PackSpeedReporting, public LanguagesUI::PackDownloadStopping {
 public:
  explicit InstalledPackServices(std::shared_ptr<AppCore::InstalledPacks> packs) : packs_(std::move(packs)) {}
  std::optional<DeviceCapacity::PackSpeed> speed(const LanguagePacks::LanguagePack& pack) override {
    return packs_->speed(pack);
  }
  // The installed packs stop every download that runs.
  void stopDownload(const LanguagePacks::LanguagePack&) override { packs_->cancel(); }

 private:
  std::shared_ptr<AppCore::InstalledPacks> packs_;
};

double secondsOfUptime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AppModelSettingsHost::AppModelSettingsHost(AppModel::AppModel& app, Wiring wiring, QObject* parent)
    : SettingsHost(parent), app_(app), wiring_(std::move(wiring)) {
  connect(&app_, &AppModel::AppModel::phaseChanged, this, &SettingsHost::openChanged);
  connect(&app_, &AppModel::AppModel::lockChanged, this, &SettingsHost::openChanged);
  connect(&app_, &AppModel::AppModel::settingsChanged, this, &SettingsHost::settingsChanged);
  connect(&app_, &AppModel::AppModel::locksWhenLeftChanged, this, &SettingsHost::locksWhenNotInFrontChanged);
  connect(&app_, &AppModel::AppModel::revisionChanged, this, &SettingsHost::revisionChanged);
  connect(&app_, &AppModel::AppModel::syncTurnOnChanged, this, &SettingsHost::syncTurnOnChanged);
  connect(this, &SettingsHost::openChanged, this, &AppModelSettingsHost::followLibrary);
  followLibrary();
  const auto stored = wiring_.preferences ? wiring_.preferences->value(locksWhenNotInFrontKey) : std::nullopt;
  app_.setLocksWhenLeft(stored && stored->is_boolean() && stored->get<bool>());
}

void AppModelSettingsHost::followLibrary() {
  if (isOpen() == (syncModel_ != nullptr)) return;
  if (syncModel_) {
    syncModel_->deleteLater();
    syncModel_ = nullptr;
  } else {
    syncModel_ = qobject_cast<SyncUI::SyncModel*>(app_.syncCoordinator().makeSyncModel(this));
    if (!syncModel_) return;
  }
  emit syncChanged();
}

void AppModelSettingsHost::setTranscribesArrivals(bool on) {
  app_.syncCoordinator().setTranscribesArrivals(on);
  emit syncChanged();
}

SyncUI::SyncTurnOnModel* AppModelSettingsHost::syncTurnOn() const {
  return qobject_cast<SyncUI::SyncTurnOnModel*>(app_.syncTurnOn());
}

void AppModelSettingsHost::finishSyncTurnOn(std::optional<SyncUI::SyncTurnOnModel::Outcome> outcome) {
  using Flow = SyncUI::SyncTurnOnModel::Outcome;
  using AppModel::SyncTurnOnOutcome;
  std::optional<SyncTurnOnOutcome> handed;
  if (outcome) {
    switch (*outcome) {
      case Flow::startedLibrary: handed = SyncTurnOnOutcome::startedLibrary; break;
      case Flow::joinedLibrary: handed = SyncTurnOnOutcome::joinedLibrary; break;
      case Flow::notNow: handed = SyncTurnOnOutcome::notNow; break;
      case Flow::withoutSync: handed = SyncTurnOnOutcome::withoutSync; break;
    }
  }
  app_.finishSyncTurnOn(handed);
}

void AppModelSettingsHost::setLocksWhenNotInFront(bool on) {
  if (wiring_.preferences) wiring_.preferences->setValue(locksWhenNotInFrontKey, on);
  app_.setLocksWhenLeft(on);
}

bool AppModelSettingsHost::isOpen() const { return app_.isLibraryOpen(); }

void AppModelSettingsHost::updateSettings(const std::function<void(AppModel::AppSettings&)>& change) {
  app_.updateSettings(change);
}

void AppModelSettingsHost::readAuditLog(std::function<void(std::vector<Records::AuditEntry>)> answer) {
  const auto* environment = app_.environment();
  if (!environment) {
    answer({});
    return;
  }
  calls_.run(
      this, {}, [records = environment->records](TolvaCore::StopToken) {
        return records->auditEntries(Records::AuditScope::everything());
      },
      [answer = std::move(answer)](auto outcome) {
        // A log that cannot be read shows as an empty one.
        answer(outcome.succeeded() ? outcome.value() : std::vector<Records::AuditEntry>{});
      });
}

void AppModelSettingsHost::eraseEverything() { app_.eraseEverything(); }

std::vector<Credit> AppModelSettingsHost::credits() const {
  using AppModel::Acknowledgement;
  std::vector<Credit> credits;
  for (const auto& credit : Acknowledgement::all())
    credits.push_back({credit.name, credit.role, credit.notice, std::string(Acknowledgement::displayName(credit.licence)),
                       std::string(Acknowledgement::licenceLink(credit.licence)), credit.links});
  return credits;
}

void AppModelSettingsHost::openWebPage(const std::string& name) {
  const auto address = AppModel::WebsitePages::page(name, QLocale().name().toStdString());
  if (wiring_.openAddress)
    wiring_.openAddress(address);
  else
    AppModel::AppModel::openWebPage(address);
}

QObject* AppModelSettingsHost::makeLanguagesModel(QObject* parent) {
  auto packs = app_.installedPacks();
  if (!packs) return nullptr;
  auto services = std::make_shared<InstalledPackServices>(packs);
  LanguagesUI::LanguagesModel::Setup setup{
      .services = {packs, services, services, app_.modelPreparer()},
      .languages = LanguagePacks::PackCatalog::offeredLanguages(),
      .paceClock = secondsOfUptime,
      .locale = QLocale().name().toStdString(),
      .defaultLanguage = app_.settings().defaultLanguage,
      .catalogue = {},
      .openSystemSettings = {}};
  auto* model = new LanguagesUI::LanguagesModel(std::move(setup), parent);
  // The language for new recordings is the owner's setting.
  connect(model, &LanguagesUI::LanguagesModel::defaultLanguageChanged, this, [this, model] {
    const TolvaCore::LanguageCode language(model->defaultLanguage().toStdString());
    updateSettings([language](AppModel::AppSettings& settings) { settings.defaultLanguage = language; });
  });
  model->refresh();
  return model;
}

QObject* AppModelSettingsHost::makeDiagnosticsModel(QObject* parent) {
  const auto* environment = app_.environment();
  if (!environment) return nullptr;
  auto service = std::make_shared<AppCore::DiagnosticsService>(environment->models.packs, wiring_.speeds,
                                                               LanguagePacks::PackCatalog::hostedBaseURL(),
                                                               AppCore::AppDiagnostics::shared());
  return new SettingsUI::DiagnosticsScreenModel(service, SettingsUI::defaultDiagnosticsFolder(),
                                                app_.featurePolicy().usesTherapyWording, parent);
}

std::optional<DeviceCapacity::DeviceTier> AppModelSettingsHost::deviceTier() const {
  const auto& assessment = app_.deviceAssessment();
  if (!assessment) return std::nullopt;
  return assessment->tier;
}

void AppModelSettingsHost::transcriptWait(const TolvaCore::Uuid& session,
                                          std::function<void(std::optional<TranscriptWait>)> answer) {
  app_.transcriptStanding(session, [answer = std::move(answer)](AppModel::TranscriptStanding standing) {
    const auto* waiting = std::get_if<AppModel::TranscriptWaiting>(&standing.value);
    if (!waiting) return answer(std::nullopt);
    answer(TranscriptWait{waiting->deviceName, waiting->canTranscribeHere});
  });
}

void AppModelSettingsHost::transcribeHere(const TolvaCore::Uuid& session, std::function<void()> done) {
  app_.transcribeHere(session, std::move(done));
}

DesktopRecording::MacRecordingSettings AppModelSettingsHost::recordingSettings() const {
  if (wiring_.recording) return wiring_.recording->settings();
  return wiring_.preferences ? DesktopRecording::MacRecordingSettings::load(*wiring_.preferences)
                             : DesktopRecording::MacRecordingSettings{};
}

void AppModelSettingsHost::setRecordingSettings(const DesktopRecording::MacRecordingSettings& settings) {
  if (settings == recordingSettings()) return;
  if (wiring_.recording)
    wiring_.recording->setSettings(settings);
  else if (wiring_.preferences)
    settings.save(*wiring_.preferences);
  emit recordingSettingsChanged();
}

std::vector<SystemAudio::AudioDeviceInfo> AppModelSettingsHost::microphones() const {
  return wiring_.recording ? wiring_.recording->microphones() : std::vector<SystemAudio::AudioDeviceInfo>{};
}

std::set<DesktopRecording::ShortcutAction> AppModelSettingsHost::unavailableShortcuts() const {
  return wiring_.recording ? wiring_.recording->unavailableShortcuts() : std::set<DesktopRecording::ShortcutAction>{};
}

}  // namespace tolva::SettingsWindow
