#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsUI {
class AppUseModel;
}

namespace tolva::SettingsWindow {

// The General pane: how the application is used, with the sheet that
// changes it, and the lock rules. Every change goes to the host.
class GeneralPaneModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the settings window.")
  Q_PROPERTY(QString appUseSubtitle READ appUseSubtitle NOTIFY changed)
  Q_PROPERTY(bool locksWhenNotInFront READ locksWhenNotInFront WRITE setLocksWhenNotInFront NOTIFY changed)
  Q_PROPERTY(QStringList delayChoices READ delayChoices CONSTANT)
  Q_PROPERTY(int delayIndex READ delayIndex NOTIFY changed)
  Q_PROPERTY(bool isChangingUse READ isChangingUse WRITE setIsChangingUse NOTIFY isChangingUseChanged)
  Q_PROPERTY(QObject* appUse READ appUse NOTIFY isChangingUseChanged)

 public:
  explicit GeneralPaneModel(SettingsHost& host, QObject* parent = nullptr);

  QString appUseSubtitle() const;
  bool locksWhenNotInFront() const { return host_.locksWhenNotInFront(); }
  void setLocksWhenNotInFront(bool on) { host_.setLocksWhenNotInFront(on); }
  QStringList delayChoices() const;
  int delayIndex() const;
  bool isChangingUse() const { return appUse_ != nullptr; }
  // Opening makes the sheet's model with the patient-file count of now.
  void setIsChangingUse(bool changing);
  QObject* appUse() const;

  // Stores only the delay; the one already set stores nothing.
  Q_INVOKABLE void chooseDelay(int index);
  Q_INVOKABLE void lockNow() { host_.lockNow(); }

 signals:
  void changed();
  void isChangingUseChanged();

 private:
  SettingsHost& host_;
  SettingsUI::AppUseModel* appUse_ = nullptr;
};

}  // namespace tolva::SettingsWindow
