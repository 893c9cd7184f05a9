#pragma once
#ifndef Q_MOC_RUN
#include "LibraryUI/LibraryRecording.hpp"
#endif
#include "RecordingDetailModel.hpp"
#include "Sharing.hpp"
#include "SpeakerCountModel.hpp"
#include "TranscriptViewModel.hpp"

#include <QObject>

#include <functional>

namespace tolva::TranscriptView {

// The models of one recording's detail pane, as its views take them:
// `transcript`, `sharing`, `speakerCount` and `detail`. The inspector's
// request for another number of speakers goes to the owner's action when it
// gave one (a window that keeps its own sheet), else opens the pane's sheet
// over `speakerCount`. The session and the control must outlive them.
class DetailModels final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* transcript READ transcriptObject CONSTANT)
  Q_PROPERTY(QObject* sharing READ sharingObject CONSTANT)
  Q_PROPERTY(QObject* speakerCount READ speakerCountObject NOTIFY speakerCountChanged)
  Q_PROPERTY(bool ownsSpeakerCountSheet READ ownsSpeakerCountSheet CONSTANT)
  Q_PROPERTY(bool showsSpeakerCount READ showsSpeakerCount NOTIFY speakerCountChanged)
  Q_PROPERTY(QObject* detail READ detailObject CONSTANT)

 public:
  struct Options {
    bool showsApproval = true;
    std::string locale = "en_US";
    // Where transcript text handed to another application is written.
    std::filesystem::path privateFolder;
    Sharing::Opener opener;
    // What the inspector's request for another number of speakers does;
    // none opens the pane's own sheet.
    std::function<void()> onChangeSpeakerCount;
  };

  DetailModels(LibraryUI::LibraryRecording recording, TranscriptSession& session, TranscriptionControl& control,
               Options options, QObject* parent = nullptr);

  TranscriptViewModel& transcript() { return *transcript_; }
  Sharing& sharing() { return *sharing_; }
  SpeakerCountModel& speakerCount() { return *speakerCount_; }
  RecordingDetailModel& detail() { return *detail_; }

  // The pane has a sheet of its own: the owner gave no action.
  bool ownsSpeakerCountSheet() const { return !onChangeSpeakerCount_; }
  // The pane's own sheet is open.
  bool showsSpeakerCount() const { return showsSpeakerCount_; }
  // The inspector asks for another number of speakers: the owner's action,
  // or a fresh sheet for the transcript as it is now.
  Q_INVOKABLE void requestSpeakerCountChange();

 signals:
  void speakerCountChanged();

 private:
  QObject* transcriptObject() const { return transcript_; }
  QObject* sharingObject() const { return sharing_; }
  QObject* speakerCountObject() const { return speakerCount_; }
  QObject* detailObject() const { return detail_; }

  void closeSpeakerCount();

  const TolvaCore::Uuid sessionID_;
  TranscriptSession& session_;
  TranscriptionControl& control_;
  TranscriptViewModel* transcript_;
  Sharing* sharing_;
  SpeakerCountModel* speakerCount_;
  RecordingDetailModel* detail_;
  std::function<void()> onChangeSpeakerCount_;
  bool showsSpeakerCount_ = false;
};

}  // namespace tolva::TranscriptView
