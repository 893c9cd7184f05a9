#include "RecordingDetailModel.hpp"

#include "TranscriptViewModel.hpp"

namespace tolva::TranscriptView {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

RecordingDetailModel::RecordingDetailModel(LibraryUI::LibraryRecording recording, TranscriptionControl& control,
                                           TranscriptViewModel* review, QObject* parent)
    : QObject(parent), recording_(std::move(recording)), control_(control), review_(review) {
  control_.onChange = [this] { emit changed(); };
}

void RecordingDetailModel::setRecording(LibraryUI::LibraryRecording recording) {
  recording_ = std::move(recording);
  emit changed();
}

void RecordingDetailModel::setReview(TranscriptViewModel* review) {
  review_ = review;
  emit changed();
}

DetailState RecordingDetailModel::detailState() const {
  return TranscriptView::detailState(recording_.status, control_.job(recording_.id),
                                     control_.isQueuedOrRunning(recording_.id));
}

QString RecordingDetailModel::state() const {
  switch (detailState()) {
    case DetailState::waitingForAnotherDevice: return "waitingForAnotherDevice";
    case DetailState::failed: return "failed";
    case DetailState::processing: return "processing";
    case DetailState::paused: return "paused";
    case DetailState::queued: return "queued";
    case DetailState::recorded: return "recorded";
    case DetailState::readyForReview: return "readyForReview";
    case DetailState::approved: break;
  }
  return "approved";
}

QString RecordingDetailModel::title() const {
  return qt(DetailTexts::of(detailState(), control_.job(recording_.id)).title);
}

QString RecordingDetailModel::explanation() const {
  return qt(DetailTexts::of(detailState(), control_.job(recording_.id)).explanation);
}

QString RecordingDetailModel::button() const {
  return qt(DetailTexts::of(detailState(), control_.job(recording_.id)).button);
}

bool RecordingDetailModel::showsProgress() const {
  const auto state = detailState();
  return state == DetailState::processing || state == DetailState::paused;
}

double RecordingDetailModel::fraction() const {
  const auto job = control_.job(recording_.id);
  return job ? shownFraction(job->fraction) : 0;
}

QString RecordingDetailModel::timeLeft() const {
  const auto job = control_.job(recording_.id);
  const auto text = job ? timeLeftText(job->secondsRemaining) : std::nullopt;
  return text ? qt(*text) : QString();
}

QObject* RecordingDetailModel::review() const { return review_; }

void RecordingDetailModel::press() {
  switch (detailState()) {
    case DetailState::processing:
    case DetailState::paused:
      control_.stop(recording_.id);
      break;
    case DetailState::failed:
    case DetailState::recorded:
      control_.forgetProgress(recording_.id);
      control_.startTranscription(recording_.id);
      break;
    default:
      return;
  }
  emit changed();
}

}  // namespace tolva::TranscriptView
