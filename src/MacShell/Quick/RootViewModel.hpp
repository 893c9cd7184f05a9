#pragma once
#ifndef Q_MOC_RUN
#include "AppModel/AppModel.hpp"
#include "MacShell/RootScene.hpp"
#endif
#include "MacShell/Quick/LockViewModel.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tolva::MacApp {
class MacApp;
}

namespace tolva::MacShell {

// What the main window shows, over the desktop application's model: the
// content and the cover chosen by phase, lock and whether the application
// is in front, the lock screen wired to unlocking and starting over, the
// setup model, and the alert of the application model's notice. It keeps
// the library's sync line on sync's status, and opens the flow of turning
// sync on in this window when sync lacks the library key while the library
// is open. Main thread only; `app` outlives it.
class RootViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QString content READ content NOTIFY sceneChanged)
  Q_PROPERTY(QString cover READ cover NOTIFY sceneChanged)
  // Nothing covers the window: sheets over the content may show.
  Q_PROPERTY(bool isUncovered READ isUncovered NOTIFY sceneChanged)
  Q_PROPERTY(bool isAppActive READ isAppActive WRITE setAppActive NOTIFY sceneChanged)
  Q_PROPERTY(QObject* setup READ setup NOTIFY sceneChanged)
  Q_PROPERTY(tolva::MacShell::LockViewModel* lock READ lock CONSTANT)
  Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)
  Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY noticeChanged)
  Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY noticeChanged)

 public:
  RootViewModel(MacApp::MacApp& app, LockViewModel::PasswordCheck check, QObject* parent = nullptr);

  RootScene scene() const;
  QString content() const;
  QString cover() const;
  bool isUncovered() const { return scene().cover == RootCover::none; }
  bool isAppActive() const { return isAppActive_; }
  void setAppActive(bool active);
  QObject* setup() const;
  LockViewModel* lock() { return &lock_; }

  bool hasNotice() const { return app_.notice().has_value(); }
  QString noticeTitle() const;
  QString noticeMessage() const;
  // Closing the alert clears the notice; nothing else.
  Q_INVOKABLE void dismissNotice();

 signals:
  void sceneChanged();
  void noticeChanged();

 private:
  void followLock();
  void showSyncStatus();
  // Acts when the need for the key turns true, not again while it stays.
  void followKeyNeed();

  MacApp::MacApp& mac_;
  AppModel::AppModel& app_;
  LockViewModel lock_;
  bool isAppActive_ = true;
  std::optional<bool> needsKey_;
};

}  // namespace tolva::MacShell
