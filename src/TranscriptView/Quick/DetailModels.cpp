#include "DetailModels.hpp"

namespace tolva::TranscriptView {

DetailModels::DetailModels(LibraryUI::LibraryRecording recording, TranscriptSession& session,
                           TranscriptionControl& control, Options options, QObject* parent)
    : QObject(parent), sessionID_(recording.id), session_(session), control_(control) {
  transcript_ = new TranscriptViewModel(session, options.showsApproval, options.locale, this);
  sharing_ = new Sharing(session, options.privateFolder, std::move(options.opener), options.locale, this);
  speakerCount_ = new SpeakerCountModel(sessionID_, session.transcript(), control, this);
  detail_ = new RecordingDetailModel(std::move(recording), control, transcript_, this);
}

void DetailModels::askSpeakerCount() {
  auto* old = speakerCount_;
  speakerCount_ = new SpeakerCountModel(sessionID_, session_.transcript(), control_, this);
  emit speakerCountChanged();
  old->deleteLater();
}

}  // namespace tolva::TranscriptView
