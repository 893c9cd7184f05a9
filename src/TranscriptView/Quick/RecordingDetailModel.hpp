#pragma once
#ifndef Q_MOC_RUN
#include "LibraryUI/LibraryRecording.hpp"
#include "TranscriptView/TranscriptionControl.hpp"
#endif

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::TranscriptView {

class TranscriptViewModel;

// The detail pane of one library recording: where its transcription stands
// while it has no transcript to review, else its review. Reads the job
// afresh whenever the control reports a change. Main thread only.
class RecordingDetailModel final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made with a recording")
  Q_PROPERTY(QString recordingTitle READ recordingTitle NOTIFY changed)
  Q_PROPERTY(QString state READ state NOTIFY changed)
  Q_PROPERTY(bool showsReview READ showsReview NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
  Q_PROPERTY(QString button READ button NOTIFY changed)
  Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)
  Q_PROPERTY(QObject* review READ review NOTIFY changed)

 public:
  RecordingDetailModel(LibraryUI::LibraryRecording recording, TranscriptionControl& control,
                       TranscriptViewModel* review = nullptr, QObject* parent = nullptr);

  // The library feed's newer view of the same recording.
  void setRecording(LibraryUI::LibraryRecording recording);
  void setReview(TranscriptViewModel* review);

  QString recordingTitle() const { return QString::fromStdString(recording_.title); }
  DetailState detailState() const;
  QString state() const;
  bool showsReview() const { return TranscriptView::showsReview(detailState()); }
  QString title() const;
  QString explanation() const;
  QString button() const;
  bool showsProgress() const;
  double fraction() const;
  QString timeLeft() const;
  QObject* review() const;

  // "Transcribe" and "Try again" forget the old progress and start again;
  // "Stop" stops the job.
  Q_INVOKABLE void press();

 signals:
  void changed();

 private:
  LibraryUI::LibraryRecording recording_;
  TranscriptionControl& control_;
  TranscriptViewModel* review_;
};

}  // namespace tolva::TranscriptView
