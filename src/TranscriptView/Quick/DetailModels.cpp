#include "DetailModels.hpp"

namespace tolva::TranscriptView {

DetailModels::DetailModels(LibraryUI::LibraryRecording recording, TranscriptSession& session,
                           TranscriptionControl& control, Options options, QObject* parent)
    : QObject(parent),
      sessionID_(recording.id),
      session_(session),
      control_(control),
      onChangeSpeakerCount_(std::move(options.onChangeSpeakerCount)) {
  transcript_ = new TranscriptViewModel(session, options.showsApproval, options.locale, this);
  sharing_ = new Sharing(session, options.privateFolder, std::move(options.opener), options.locale, this);
  speakerCount_ = new SpeakerCountModel(sessionID_, session.transcript(), control, this);
  detail_ = new RecordingDetailModel(std::move(recording), control, transcript_, this);
}

void DetailModels::requestSpeakerCountChange() {
  if (onChangeSpeakerCount_) {
    onChangeSpeakerCount_();
    return;
  }
  auto* old = speakerCount_;
  speakerCount_ = new SpeakerCountModel(sessionID_, session_.transcript(), control_, this);
  connect(speakerCount_, &SpeakerCountModel::closed, this, &DetailModels::closeSpeakerCount);
  showsSpeakerCount_ = true;
  emit speakerCountChanged();
  old->deleteLater();
}

void DetailModels::closeSpeakerCount() {
  if (!showsSpeakerCount_) return;
  showsSpeakerCount_ = false;
  emit speakerCountChanged();
}

}  // namespace tolva::TranscriptView
