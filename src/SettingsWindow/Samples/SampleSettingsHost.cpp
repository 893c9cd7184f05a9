#include "SettingsWindow/Samples/SampleSettingsHost.hpp"

#include "LanguagesUI/Screens/LanguagesSample.hpp"
#include "SettingsUI/DiagnosticsModel.hpp"
#include "SettingsUI/Quick/DiagnosticsScreenModel.hpp"
#include "SettingsUI/Samples/SampleDiagnostics.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/SampleSync.hpp"

namespace tolva::SettingsWindow {

namespace {

// Sample screens read the same in every run.
const TolvaCore::Date sampleNow = TolvaCore::Date::fromUnixSeconds(1'796'300'000);
const char* const sampleLocale = "en_US";

}  // namespace

SampleSettingsHost::SampleSettingsHost(Options options, QObject* parent)
    : SettingsHost(parent), options_(std::move(options)), settings_(AppModel::AppSettings::defaults("en", options_.use)) {
  if (!options_.offersSync) return;
  auto status = options_.syncIsOn ? SyncUI::SampleSync::status(sampleNow.advanced(-3'600), false)
                                  : SyncUI::SyncStatus::off();
  service_ = std::make_shared<SyncUI::SampleSyncService>(status, std::nullopt, SyncUI::SampleSync::estimate(), false,
                                                         [] { return sampleNow; });
  syncModel_ = new SyncUI::SyncModel(service_, status, SyncUI::DeviceKind::mac, SettingsUI::BiometryKind::none, sampleLocale,
                                     TolvaCore::Calendar::gregorian("UTC"), sampleNow, this);
}

// The models stop their service calls before the service goes.
SampleSettingsHost::~SampleSettingsHost() {
  delete turnOn_;
  delete syncModel_;
}

std::vector<Records::AuditEntry> SampleSettingsHost::sampleAuditLog() {
  using Records::AuditKind;
  std::vector<Records::AuditEntry> entries;
  auto date = sampleNow.advanced(-86'400);
  for (auto kind : {AuditKind::importReminderShown, AuditKind::aiDraftProduced, AuditKind::transcriptVerified,
                    AuditKind::exported, AuditKind::audioDestroyed, AuditKind::sessionDeleted,
                    AuditKind::folderDeleted, AuditKind::minimizationReviewed}) {
    Records::AuditEntry entry;
    entry.id = TolvaCore::Uuid::random();
    entry.date = date;
    entry.kind = kind;
    entries.push_back(entry);
    date = date.advanced(60);
  }
  return entries;
}

void SampleSettingsHost::setOpen(bool open) {
  if (open == options_.isOpen) return;
  options_.isOpen = open;
  emit openChanged();
}

void SampleSettingsHost::updateSettings(const std::function<void(AppModel::AppSettings&)>& change) {
  auto changed = settings_;
  change(changed);
  if (changed == settings_) return;
  settings_ = changed;
  emit settingsChanged();
}

void SampleSettingsHost::setAppUse(Modes::AppUse use) {
  updateSettings([use](AppModel::AppSettings& settings) { settings.appUse = use; });
}

void SampleSettingsHost::setLocksWhenNotInFront(bool on) {
  if (on == locksWhenNotInFront_) return;
  locksWhenNotInFront_ = on;
  emit locksWhenNotInFrontChanged();
}

void SampleSettingsHost::readAuditLog(std::function<void(std::vector<Records::AuditEntry>)> answer) {
  answer(options_.auditLog);
}

void SampleSettingsHost::eraseEverything() {
  ++erased;
  setOpen(false);
}

std::vector<Credit> SampleSettingsHost::credits() const {
  return {{"Whisper", "Speech recognition model", "Copyright (c) 2022 OpenAI", "MIT License",
           "https://opensource.org/license/mit", {"https://github.com/openai/whisper"}},
          {"Speaker diarization models", "Tell the speakers of a recording apart", "A sample notice.\n\nA citation.",
           "Creative Commons Attribution 4.0 International (CC BY 4.0)",
           "https://creativecommons.org/licenses/by/4.0/",
           {"https://example.org/models", "https://example.org/pipeline", "https://example.org/embedding"}}};
}

QObject* SampleSettingsHost::makeLanguagesModel(QObject* parent) {
  auto* sample = new LanguagesUI::LanguagesSample({}, LanguagesUI::LanguageCode("en"), parent);
  sample->model()->refresh();
  return sample->model();
}

QObject* SampleSettingsHost::makeDiagnosticsModel(QObject* parent) {
  return new SettingsUI::DiagnosticsScreenModel(std::make_shared<SettingsUI::SampleDiagnostics>(SettingsUI::SampleDiagnostics::Behaviour{}),
                                                SettingsUI::defaultDiagnosticsFolder(), true, parent);
}

void SampleSettingsHost::setTranscribesArrivals(bool on) {
  if (on == transcribesArrivals_) return;
  transcribesArrivals_ = on;
  emit syncChanged();
}

void SampleSettingsHost::setRecordingSettings(const DesktopRecording::MacRecordingSettings& settings) {
  if (settings == recordingSettings_) return;
  recordingSettings_ = settings;
  emit recordingSettingsChanged();
}

std::vector<SystemAudio::AudioDeviceInfo> SampleSettingsHost::microphones() const {
  using SystemAudio::AudioDeviceInfo;
  AudioDeviceInfo headset;
  headset.uid = "usb-headset";
  headset.name = "USB Headset";
  headset.transport = AudioDeviceInfo::Transport::usb;
  AudioDeviceInfo builtIn;
  builtIn.uid = "built-in";
  builtIn.name = "Built-in Microphone";
  builtIn.transport = AudioDeviceInfo::Transport::builtIn;
  builtIn.isDefault = true;
  return {headset, builtIn};
}

void SampleSettingsHost::beginSyncTurnOn() {
  if (turnOn_ || !service_) return;
  turnOn_ = new SyncUI::SyncTurnOnModel(service_, SyncUI::DeviceKind::mac, false, SyncUI::SyncChoices{}, false, sampleLocale,
                                        TolvaCore::Calendar::gregorian("UTC"), sampleNow, this);
  emit syncTurnOnChanged();
}

void SampleSettingsHost::finishSyncTurnOn(std::optional<SyncUI::SyncTurnOnModel::Outcome> outcome) {
  if (!turnOn_) return;
  finishedTurnOns.push_back(outcome);
  turnOn_->deleteLater();
  turnOn_ = nullptr;
  emit syncTurnOnChanged();
}

void SampleSettingsHost::transcribeHere(const TolvaCore::Uuid&, std::function<void()> done) {
  takeOvers.push_back(std::move(done));
}

void SampleSettingsHost::finishTakingOver(std::optional<TranscriptWait> wait) {
  options_.wait = std::move(wait);
  ++revision_;
  emit revisionChanged();
  for (auto& done : std::exchange(takeOvers, {})) done();
}

}  // namespace tolva::SettingsWindow
