#include "Tolva/TrayHost.hpp"

#include "Tolva/TolvaStrings.hpp"

namespace tolva::Tolva {

TrayHost::TrayHost(MacApp::MacApp& app, RecordingScreens::TrayActions actions, QObject* parent)
    : QObject(parent), app_(app), actions_(std::move(actions)) {
  openMenu_.addAction(QString::fromStdString(localized("Open Tolva")), this, [this] {
    if (actions_.openTolva) actions_.openTolva();
  });
  openIcon_.setContextMenu(&openMenu_);
  openIcon_.setIcon(RecordingScreens::trayIcon(std::nullopt));
  connect(&app_, &MacApp::MacApp::recordingChanged, this, &TrayHost::follow);
  connect(&app_, &MacApp::MacApp::recordingSettingsChanged, this, &TrayHost::follow);
  // The transcription count has no signal of its own.
  ticker_.setInterval(1000);
  connect(&ticker_, &QTimer::timeout, this, &TrayHost::update);
  ticker_.start();
  follow();
}

TrayHost::~TrayHost() = default;

bool TrayHost::isWanted() const {
  const auto* recording = app_.recording();
  return app_.recordingSettings().showsMenuBarItem || (recording && recording->state().isRecording());
}

void TrayHost::follow() {
  auto* recording = app_.recording();
  if (recording != followed_ || (recording && !tray_)) {
    tray_.reset();
    followed_ = recording;
    if (recording) {
      tray_ = std::make_unique<RecordingScreens::RecordingTray>(*recording, app_.recordingSettings().shortcuts,
                                                                actions_);
      connect(recording, &DesktopRecording::MacRecordingModel::changed, this, &TrayHost::update);
    }
  }
  update();
}

void TrayHost::update() {
  const bool shown = isWanted() && QSystemTrayIcon::isSystemTrayAvailable();
  openIcon_.setVisible(shown && !tray_);
  if (!tray_) return;
  tray_->setTranscribing(app_.transcribingCount());
  tray_->icon().setVisible(shown);
}

}  // namespace tolva::Tolva
