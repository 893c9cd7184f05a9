#pragma once
// The tray entry of the run: the recording's menu and icon over the current
// recording model, shown while the recording settings ask for it or while a
// recording runs or finishes. It follows the application's recording model
// as it is made anew; before there is one (launching, locked, in setup) its
// menu only opens the main window.
#ifndef Q_MOC_RUN
#include "MacApp/MacApp.hpp"
#endif
#include "RecordingScreens/Quick/TrayMenu.hpp"

#include <QObject>
#include <QTimer>

#include <memory>

namespace tolva::Tolva {

class TrayHost : public QObject {
  Q_OBJECT

 public:
  // `app` outlives the tray; `actions` answer the menu's own entries.
  TrayHost(MacApp::MacApp& app, RecordingScreens::TrayActions actions, QObject* parent = nullptr);
  ~TrayHost() override;

  // Whether the entry should be in the tray now.
  bool isWanted() const;

 private:
  void follow();
  void update();

  MacApp::MacApp& app_;
  RecordingScreens::TrayActions actions_;
  std::unique_ptr<RecordingScreens::RecordingTray> tray_;
  // Without a recording model: the product mark and "Open Tolva".
  QMenu openMenu_;
  QSystemTrayIcon openIcon_;
  DesktopRecording::MacRecordingModel* followed_ = nullptr;
  QTimer ticker_;
};

}  // namespace tolva::Tolva
