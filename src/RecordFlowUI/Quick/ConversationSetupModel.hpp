#pragma once
#ifndef Q_MOC_RUN
#include "RecordFlowUI/ConversationSetup.hpp"
#endif

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordFlowUI {

// The conversation setup screen: edits a setup the host gave it and hands it
// back on "Start recording". Choosing a folder or a language is the host's,
// asked for through the signals, which writes the result back with
// `setSetup`. Main thread only.
class ConversationSetupModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with its setup")

  Q_PROPERTY(bool speakersDetect READ speakersDetect NOTIFY changed)
  Q_PROPERTY(int stepperValue READ stepperValue NOTIFY changed)
  Q_PROPERTY(QString folderValue READ folderValue NOTIFY changed)
  Q_PROPERTY(bool folderIsChoose READ folderIsChoose NOTIFY changed)
  Q_PROPERTY(QString languageValue READ languageValue NOTIFY changed)
  Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
  Q_PROPERTY(bool canStart READ canStart NOTIFY changed)

 public:
  explicit ConversationSetupModel(ConversationSetup setup, QObject* parent = nullptr);

  const ConversationSetup& setup() const { return setup_; }
  void setSetup(ConversationSetup setup);

  bool speakersDetect() const { return setup_.speakers.isDetect(); }
  int stepperValue() const;
  QString folderValue() const;
  bool folderIsChoose() const { return !setup_.canStart(); }
  QString languageValue() const;
  QString title() const { return QString::fromStdString(setup_.title); }
  void setTitle(const QString& title);
  bool canStart() const { return setup_.canStart(); }

  Q_INVOKABLE void chooseDetect();
  Q_INVOKABLE void chooseKnown();
  Q_INVOKABLE void step(int value);
  Q_INVOKABLE void chooseFolder() { emit folderRequested(); }
  Q_INVOKABLE void chooseLanguage() { emit languageRequested(); }
  // Hands the setup over, title untrimmed; only while it can start.
  Q_INVOKABLE void start();

 signals:
  void changed();
  void folderRequested();
  void languageRequested();
  void started(const tolva::RecordFlowUI::ConversationSetup& setup);

 private:
  ConversationSetup setup_;
  SpeakerCountChoice choice_;
};

}  // namespace tolva::RecordFlowUI
