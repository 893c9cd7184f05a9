#include "SettingsWindow/Screens/SettingsWindowScreens.hpp"

#include "SettingsWindow/Quick/PrivacyPaneModel.hpp"
#include "SettingsWindow/Quick/SettingsWindowModel.hpp"
#include "SettingsWindow/Quick/SyncPaneModel.hpp"
#include "SettingsWindow/Quick/TranscriptWaitNoteModel.hpp"
#include "SettingsWindow/Samples/SampleSettingsHost.hpp"

#include <functional>

namespace tolva::SettingsWindow {

namespace {

using Options = SampleSettingsHost::Options;

constexpr const char* module = "Tolva.SettingsWindow";

// The window over a sample host on `pane`; `then` opens a sheet.
TolvaUI::GalleryScreen window(const char* name, const char* pane, Options options,
                              std::function<void(SettingsWindowModel&)> then = {}) {
  return {name, module, "SettingsWindow", [=](QObject* owner) {
            auto* host = new SampleSettingsHost(options, owner);
            auto* model = new SettingsWindowModel(*host, owner);
            model->setPane(pane);
            if (then) then(*model);
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(model)},
                               {"sample", QVariant::fromValue<QObject*>(host)}};
          }};
}

TolvaUI::GalleryScreen waitNote(const char* name, TranscriptWait wait) {
  return {name, module, "TranscriptWaitSample", [=](QObject* owner) {
            Options options;
            options.wait = wait;
            auto* host = new SampleSettingsHost(options, owner);
            auto* model = new TranscriptWaitNoteModel(*host, TolvaCore::Uuid::random(), owner);
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(model)},
                               {"sample", QVariant::fromValue<QObject*>(host)}};
          }};
}

Options syncOn() {
  Options options;
  options.syncIsOn = true;
  return options;
}

Options generalUse() {
  Options options;
  options.use = Modes::AppUse::general;
  return options;
}

Options noSync() {
  Options options;
  options.offersSync = false;
  return options;
}

Options closed() {
  Options options;
  options.isOpen = false;
  return options;
}

PrivacyPaneModel& privacy(SettingsWindowModel& window) { return *qobject_cast<PrivacyPaneModel*>(window.privacy()); }

}  // namespace

std::vector<TolvaUI::GalleryScreen> settingsWindowScreens() {
  Options emptyLog;
  emptyLog.auditLog = {};
  return {
      window("settingsWindow.general", "general", {}),
      window("settingsWindow.general.appUse", "general", {},
             [](SettingsWindowModel& window) { window.general()->setProperty("isChangingUse", true); }),
      window("settingsWindow.locked", "general", closed()),
      window("settingsWindow.recording", "recording", {}),
      window("settingsWindow.languages", "languages", {}),
      window("settingsWindow.privacy", "privacy", {}),
      window("settingsWindow.privacy.general", "privacy", generalUse()),
      window("settingsWindow.privacy.syncOn", "privacy", syncOn()),
      window("settingsWindow.privacy.noSync", "privacy", noSync()),
      window("settingsWindow.privacy.activityLog", "privacy", {},
             [](SettingsWindowModel& window) { privacy(window).openActivityLog(); }),
      window("settingsWindow.privacy.activityLog.empty", "privacy", emptyLog,
             [](SettingsWindowModel& window) { privacy(window).openActivityLog(); }),
      window("settingsWindow.privacy.acknowledgements", "privacy", {},
             [](SettingsWindowModel& window) { privacy(window).setShowsAcknowledgements(true); }),
      window("settingsWindow.privacy.deletionScope", "privacy", syncOn(),
             [](SettingsWindowModel& window) { privacy(window).startDeletion(); }),
      window("settingsWindow.diagnostics", "diagnostics", {}),
      window("settingsWindow.sync", "sync", {}),
      window("settingsWindow.sync.on", "sync", syncOn()),
      window("settingsWindow.sync.turnOn", "sync", {},
             [](SettingsWindowModel& window) { qobject_cast<SyncPaneModel*>(window.sync())->beginTurnOn(); }),
      waitNote("settingsWindow.transcriptWait", {"Dana's iPad", true}),
      waitNote("settingsWindow.transcriptWait.unknownDevice", {std::nullopt, true}),
      waitNote("settingsWindow.transcriptWait.readsOnly", {"Dana's iPad", false}),
  };
}

}  // namespace tolva::SettingsWindow
