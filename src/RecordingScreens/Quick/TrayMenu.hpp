#pragma once
// The tray entry that stands for the recording: a menu built from the
// menu-bar state of the recording model, and an icon with the recording's
// timer or the product mark. The desktop draws the tray; the menu works the
// same wherever it is shown.
#ifndef Q_MOC_RUN
#include "DesktopRecording/MacRecordingModel.hpp"
#include "RecordingScreens/MenuBarState.hpp"
#endif

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

namespace tolva::RecordingScreens {

// The application's answers to the menu, called on the main thread.
struct TrayActions {
  std::function<void(MacRecordingSource)> record;
  std::function<void()> showRecordingWindow;
  std::function<void()> openTolva;
  std::function<void()> openSettings;
};

// Fills `menu`, emptied first, with the headline and the entries of the
// model's menu-bar state. Recording commands go to the model, the others to
// `actions`; lines that cannot be chosen are disabled actions.
void fillTrayMenu(QMenu& menu, DesktopRecording::MacRecordingModel& model,
                  const std::optional<TranscribingProgress>& transcribing,
                  const DesktopRecording::ShortcutSet& shortcuts, const TrayActions& actions);

// The icon: a red timer pill while recording, paused or saving, else the
// product mark (drawn in black for the desktop to tint).
QIcon trayIcon(std::optional<double> timerSeconds);

// The tray entry over one recording model: its menu and icon follow the
// model. The model must outlive it.
class RecordingTray : public QObject {
  Q_OBJECT

 public:
  RecordingTray(DesktopRecording::MacRecordingModel& model, DesktopRecording::ShortcutSet shortcuts,
                TrayActions actions, QObject* parent = nullptr);

  void setTranscribing(std::optional<TranscribingProgress> progress);
  QMenu& menu() { return menu_; }
  QSystemTrayIcon& icon() { return icon_; }

 private:
  void refresh();

  DesktopRecording::MacRecordingModel& model_;
  DesktopRecording::ShortcutSet shortcuts_;
  TrayActions actions_;
  std::optional<TranscribingProgress> transcribing_;
  QMenu menu_;
  QSystemTrayIcon icon_;
};

}  // namespace tolva::RecordingScreens
