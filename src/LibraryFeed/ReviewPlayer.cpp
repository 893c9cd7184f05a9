#include "LibraryFeed/ReviewPlayer.hpp"

#include "SessionReview/AudioPlayback.hpp"

namespace tolva::LibraryFeed {

ReviewPlayer::ReviewPlayer(SessionReview::ReviewModel& review, QObject* parent)
    : PlaybackControlling(parent), review_(&review) {
  connect(&review, &SessionReview::ReviewModel::playbackChanged, this, &ReviewPlayer::follow);
  follow();
}

void ReviewPlayer::follow() {
  disconnect(time_);
  disconnect(playing_);
  if (auto* audio = review_ ? qobject_cast<SessionReview::AudioPlayback*>(review_->playbackObject()) : nullptr) {
    time_ = connect(audio, &SessionReview::AudioPlayback::currentTimeChanged, this, &ReviewPlayer::playbackChanged);
    playing_ = connect(audio, &SessionReview::AudioPlayback::isPlayingChanged, this, &ReviewPlayer::playbackChanged);
  }
  emit playbackChanged();
}

void ReviewPlayer::togglePlayback() {
  if (!review_) return;
  auto& playback = review_->playback();
  if (playback.isPlaying())
    playback.pause();
  else
    playback.play();
}

void ReviewPlayer::seek(double seconds) {
  if (review_) review_->playback().seek(seconds);
}

}  // namespace tolva::LibraryFeed
