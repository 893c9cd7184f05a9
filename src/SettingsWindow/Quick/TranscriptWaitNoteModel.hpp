#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace tolva::SettingsWindow {

// The note a recording's detail shows while another device is expected to
// transcribe it: read again at every change of the library, the latest
// answer kept. "Transcribe Here Instead" runs once at a time.
class TranscriptWaitNoteModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the recording's detail or the gallery.")
  Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY changed)
  Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
  Q_PROPERTY(bool canTranscribeHere READ canTranscribeHere NOTIFY changed)
  Q_PROPERTY(bool isTaking READ isTaking NOTIFY changed)

 public:
  TranscriptWaitNoteModel(SettingsHost& host, TolvaCore::Uuid session, QObject* parent = nullptr);

  bool isWaiting() const { return wait_.has_value(); }
  QString explanation() const;
  bool canTranscribeHere() const { return wait_ && wait_->canTranscribeHere; }
  bool isTaking() const { return isTaking_; }

  // Ignored while a take-over runs.
  Q_INVOKABLE void transcribeHere();

 signals:
  void changed();

 private:
  void read();

  SettingsHost& host_;
  TolvaCore::Uuid session_;
  std::optional<TranscriptWait> wait_;
  bool isTaking_ = false;
  // Answers to an older read are dropped.
  std::uint64_t reads_ = 0;
};

}  // namespace tolva::SettingsWindow
