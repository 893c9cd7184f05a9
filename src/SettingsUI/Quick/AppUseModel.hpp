#pragma once
#include "SettingsUI/AppUseSwitch.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsUI {

// The app use screen's state: the caller's use and its patient file count.
class AppUseModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(bool therapy READ therapy NOTIFY changed)
  Q_PROPERTY(bool isConfirmingSwitchOff READ isConfirmingSwitchOff NOTIFY changed)
  Q_PROPERTY(QString detail READ detail NOTIFY changed)
  Q_PROPERTY(qint64 patientFileCount READ patientFileCount CONSTANT)
  Q_PROPERTY(bool showsPatientFileNote READ showsPatientFileNote CONSTANT)
  Q_PROPERTY(QString patientFileNoteTitle READ patientFileNoteTitle CONSTANT)
  Q_PROPERTY(QString confirmationMessage READ confirmationMessage CONSTANT)

 public:
  AppUseModel(Modes::AppUse use, qint64 patientFileCount, QObject* parent = nullptr);

  bool therapy() const { return state_.isOn(); }
  bool isConfirmingSwitchOff() const { return state_.isConfirmingSwitchOff; }
  QString detail() const { return QString::fromStdString(state_.detail()); }
  qint64 patientFileCount() const { return count_; }
  bool showsPatientFileNote() const { return AppUseSwitch::showsPatientFileNote(count_); }
  QString patientFileNoteTitle() const { return QString::fromStdString(AppUseSwitch::patientFileNoteTitle(count_)); }
  QString confirmationMessage() const { return QString::fromStdString(AppUseSwitch::confirmationMessage(count_)); }
  Modes::AppUse use() const { return state_.use; }

  Q_INVOKABLE void turn(bool on);
  Q_INVOKABLE void answerSwitchOff(bool confirmed);

 signals:
  void changed();

 private:
  template <class Change>
  void apply(Change change);
  AppUseSwitch state_;
  qint64 count_;
};

}  // namespace tolva::SettingsUI
