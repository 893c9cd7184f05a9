#include "SettingsUI/Screens/SettingsScreens.hpp"

#include "Platform/PamAuthentication/PasswordCheck.hpp"
#include "SettingsUI/Quick/AppUseModel.hpp"
#include "SettingsUI/Quick/DeleteEverythingModel.hpp"
#include "SettingsUI/Quick/DiagnosticsScreenModel.hpp"
#include "SettingsUI/Quick/LockScreenModel.hpp"
#include "SettingsUI/Quick/PrivacyModel.hpp"
#include "SettingsUI/Samples/SampleDiagnostics.hpp"

#include <QDateTime>

namespace tolva::SettingsUI {

namespace {

// The real check: the user's own login password through PAM.
LockScreenModel::Verdict checkWithPam(std::string& password) {
  using PlatformPamAuthentication::PasswordVerdict;
  switch (PlatformPamAuthentication::checkOwnPassword(password)) {
    case PasswordVerdict::accepted: return LockScreenModel::Verdict::accepted;
    case PasswordVerdict::rejected: return LockScreenModel::Verdict::rejected;
    case PasswordVerdict::unavailable: break;
  }
  return LockScreenModel::Verdict::unavailable;
}

QVariantMap withModel(QObject* model) { return QVariantMap{{"model", QVariant::fromValue(model)}}; }

TolvaUI::GalleryScreen lockScreen(const char* name, LockState state) {
  return {name, "Tolva.SettingsUI", "LockScreen",
          [state](QObject* owner) { return withModel(new LockScreenModel(checkWithPam, state, owner)); }};
}

TolvaUI::GalleryScreen diagnosticsScreen(const char* name, SampleDiagnostics::Behaviour behaviour) {
  return {name, "Tolva.SettingsUI", "DiagnosticsScreen", [behaviour](QObject* owner) {
            return withModel(new DiagnosticsScreenModel(std::make_shared<SampleDiagnostics>(behaviour),
                                                        defaultDiagnosticsFolder(), true, owner));
          }};
}

// Deleting in the gallery touches nothing: it answers as told.
TolvaUI::GalleryScreen deleteEverythingScreen(const char* name, std::optional<SyncFailure> answer) {
  return {name, "Tolva.SettingsUI", "DeleteEverythingScreen", [answer](QObject* owner) {
            return withModel(new DeleteEverythingModel([answer](SyncDeletionScope) { return answer; }, {}, 12,
                                                       DeviceCapacity::DeviceKind::mac, BiometryKind::none, owner));
          }};
}

TolvaUI::GalleryScreen privacyScreen(const char* name, Modes::AppUse use, std::optional<PrivacySyncSummary> sync,
                                     PrivacyActions actions) {
  return {name, "Tolva.SettingsUI", "PrivacyScreen", [=](QObject* owner) {
            auto status = PrivacyStatus::sample(QDateTime::currentSecsSinceEpoch());
            status.sync = sync;
            return withModel(
                new PrivacyModel(PrivacySettings::sample(), status, Modes::FeaturePolicy::of(use), actions, {}, owner));
          }};
}

// Every optional action present, each doing nothing.
PrivacyActions everyPrivacyAction() {
  const PrivacyActions::Action nothing = [] {};
  auto actions = PrivacyActions::sample();
  actions.openDiagnostics = actions.openAcknowledgements = actions.openPrivacyPolicy = actions.openTerms = nothing;
  actions.openSync = actions.openTranscribingDevices = nothing;
  return actions;
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> settingsScreens() {
  const QString module = QStringLiteral("Tolva.SettingsUI");
  return {
      {"settings.kit", module, "SettingsKitScreen", [](QObject*) { return QVariantMap{}; }},
      {"settings.keptOffTheFold", module, "KeptOffTheFoldSample", [](QObject*) { return QVariantMap{}; }},
      {"settings.keptOffTheFold.folded", module, "KeptOffTheFoldSample",
       [](QObject*) { return QVariantMap{{"folded", true}}; }},
      privacyScreen("settings.privacy", Modes::AppUse::therapy, std::nullopt, PrivacyActions::sample()),
      privacyScreen("settings.privacy.general", Modes::AppUse::general, std::nullopt, PrivacyActions::sample()),
      privacyScreen("settings.privacy.syncOn", Modes::AppUse::therapy, PrivacySyncSummary{true, true},
                    everyPrivacyAction()),
      lockScreen("settings.lock", LockState::locked),
      lockScreen("settings.lock.keyMissing", LockState::keyMissing),
      {"settings.appUse", module, "AppUseScreen",
       [](QObject* owner) { return withModel(new AppUseModel(Modes::AppUse::therapy, 3, owner)); }},
      {"settings.appUse.noPatientFiles", module, "AppUseScreen",
       [](QObject* owner) { return withModel(new AppUseModel(Modes::AppUse::therapy, 0, owner)); }},
      deleteEverythingScreen("settings.deleteEverything", std::nullopt),
      deleteEverythingScreen("settings.deleteEverything.noConnection", SyncFailure::noConnection),
      diagnosticsScreen("settings.diagnostics", {}),
      diagnosticsScreen("settings.diagnostics.sendFails", {true, DiagnosticsFailure::noConnection}),
  };
}

}  // namespace tolva::SettingsUI
