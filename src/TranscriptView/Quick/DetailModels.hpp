#pragma once
#ifndef Q_MOC_RUN
#include "LibraryUI/LibraryRecording.hpp"
#endif
#include "RecordingDetailModel.hpp"
#include "Sharing.hpp"
#include "SpeakerCountModel.hpp"
#include "TranscriptViewModel.hpp"

#include <QObject>

namespace tolva::TranscriptView {

// The models of one recording's detail pane, as its views take them:
// `transcript`, `sharing`, `speakerCount` and `detail`. The session and
// the control must outlive them.
class DetailModels final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* transcript READ transcriptObject CONSTANT)
  Q_PROPERTY(QObject* sharing READ sharingObject CONSTANT)
  Q_PROPERTY(QObject* speakerCount READ speakerCountObject NOTIFY speakerCountChanged)
  Q_PROPERTY(QObject* detail READ detailObject CONSTANT)

 public:
  struct Options {
    bool showsApproval = true;
    std::string locale = "en_US";
    // Where transcript text handed to another application is written.
    std::filesystem::path privateFolder;
    Sharing::Opener opener;
  };

  DetailModels(LibraryUI::LibraryRecording recording, TranscriptSession& session, TranscriptionControl& control,
               Options options, QObject* parent = nullptr);

  TranscriptViewModel& transcript() { return *transcript_; }
  Sharing& sharing() { return *sharing_; }
  SpeakerCountModel& speakerCount() { return *speakerCount_; }
  RecordingDetailModel& detail() { return *detail_; }

  // A fresh sheet for the transcript as it is now.
  Q_INVOKABLE void askSpeakerCount();

 signals:
  void speakerCountChanged();

 private:
  QObject* transcriptObject() const { return transcript_; }
  QObject* sharingObject() const { return sharing_; }
  QObject* speakerCountObject() const { return speakerCount_; }
  QObject* detailObject() const { return detail_; }

  const TolvaCore::Uuid sessionID_;
  TranscriptSession& session_;
  TranscriptionControl& control_;
  TranscriptViewModel* transcript_;
  Sharing* sharing_;
  SpeakerCountModel* speakerCount_;
  RecordingDetailModel* detail_;
};

}  // namespace tolva::TranscriptView
