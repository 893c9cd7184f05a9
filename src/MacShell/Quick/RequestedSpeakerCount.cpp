#include "MacShell/Quick/RequestedSpeakerCount.hpp"

#include "SessionReview/ReviewModel.hpp"

namespace tolva::MacShell {

RequestedSpeakerCount::RequestedSpeakerCount(MacApp::MacApp& app, QObject* parent)
    : QObject(parent), app_(app), control_(app.model()) {
  connect(&app_, &MacApp::MacApp::speakerCountSessionChanged, this, &RequestedSpeakerCount::follow);
  follow();
}

void RequestedSpeakerCount::follow() {
  const auto& session = app_.speakerCountSession();
  if (session == shown_) return;
  shown_ = session;
  // The old sheet may be the one whose button cleared the request.
  if (sheet_) sheet_->deleteLater();
  sheet_ = nullptr;
  if (session) {
    const auto* review = app_.selectedReview();
    sheet_ = new TranscriptView::SpeakerCountModel(*session, review ? review->transcript() : std::nullopt, control_,
                                                   this);
    connect(sheet_, &TranscriptView::SpeakerCountModel::closed, this,
            [this] { app_.setSpeakerCountSession(std::nullopt); });
  }
  emit sheetChanged();
}

}  // namespace tolva::MacShell
