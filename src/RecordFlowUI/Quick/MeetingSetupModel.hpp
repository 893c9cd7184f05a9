#pragma once
#ifndef Q_MOC_RUN
#include "RecordFlowUI/MeetingSetup.hpp"
#endif

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordFlowUI {

// The meeting setup screen: edits a setup the host gave it and hands it back
// on "Start recording". The patients question is asked only where the
// feature policy asks for clinical material. Main thread only.
class MeetingSetupModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with its setup")

  Q_PROPERTY(QString folderValue READ folderValue NOTIFY changed)
  Q_PROPERTY(bool folderIsChoose READ folderIsChoose NOTIFY changed)
  Q_PROPERTY(QStringList participantOptions READ participantOptions CONSTANT)
  Q_PROPERTY(int participantsIndex READ participantsIndex WRITE setParticipantsIndex NOTIFY changed)
  Q_PROPERTY(QString participantsValue READ participantsValue NOTIFY changed)
  Q_PROPERTY(QString languageValue READ languageValue NOTIFY changed)
  Q_PROPERTY(bool asksPatients READ asksPatients CONSTANT)
  Q_PROPERTY(bool discussesPatients READ discussesPatients WRITE setDiscussesPatients NOTIFY changed)
  Q_PROPERTY(bool canStart READ canStart NOTIFY changed)

 public:
  MeetingSetupModel(MeetingSetup setup, bool asksClinicalMaterial, QObject* parent = nullptr);

  const MeetingSetup& setup() const { return setup_; }
  void setSetup(MeetingSetup setup);

  QString folderValue() const;
  bool folderIsChoose() const { return !setup_.canStart(); }
  QStringList participantOptions() const;
  // The position of the count among the choices; -1 for a count not offered.
  int participantsIndex() const;
  void setParticipantsIndex(int index);
  QString participantsValue() const { return QString::fromStdString(participantsText(setup_.participants)); }
  QString languageValue() const;
  bool asksPatients() const { return asksPatients_; }
  bool discussesPatients() const { return setup_.discussesPatients; }
  void setDiscussesPatients(bool discusses);
  bool canStart() const { return setup_.canStart(); }

  Q_INVOKABLE void chooseFolder() { emit folderRequested(); }
  Q_INVOKABLE void chooseLanguage() { emit languageRequested(); }
  Q_INVOKABLE void importCall() { emit importRequested(); }
  Q_INVOKABLE void start();

 signals:
  void changed();
  void folderRequested();
  void languageRequested();
  void importRequested();
  void started(const tolva::RecordFlowUI::MeetingSetup& setup);

 private:
  MeetingSetup setup_;
  const bool asksPatients_;
};

}  // namespace tolva::RecordFlowUI
