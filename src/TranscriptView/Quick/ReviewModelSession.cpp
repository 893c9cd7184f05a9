#include "ReviewModelSession.hpp"

namespace tolva::TranscriptView {

using SessionReview::ReviewModel;

ReviewModelSession::ReviewModelSession(ReviewModel& review, QObject* parent) : QObject(parent), review_(review) {
  for (auto signal : {&ReviewModel::contentChanged, &ReviewModel::isMissingChanged, &ReviewModel::audioChanged,
                      &ReviewModel::soundChanged})
    connect(&review_, signal, this, &ReviewModelSession::changed);
  connect(&review_, &ReviewModel::playbackChanged, this, [this] {
    followPlayback();
    changed();
  });
  followPlayback();
}

ReviewDetailRules::Audio ReviewModelSession::audio() const {
  switch (review_.audio()) {
    case ReviewModel::AudioState::loading: return ReviewDetailRules::Audio::loading;
    case ReviewModel::AudioState::ready: return ReviewDetailRules::Audio::ready;
    case ReviewModel::AudioState::destroyed: return ReviewDetailRules::Audio::destroyed;
    case ReviewModel::AudioState::unavailable: break;
  }
  return ReviewDetailRules::Audio::unavailable;
}

void ReviewModelSession::exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) {
  review_.exportRecording({}, std::move(done));
}

void ReviewModelSession::changed() {
  if (onChange) onChange();
}

// Only the sound's playback moves; the soundless one stays at 0.
void ReviewModelSession::followPlayback() {
  disconnect(time_);
  disconnect(playing_);
  auto* playback = qobject_cast<SessionReview::AudioPlayback*>(review_.playbackObject());
  if (!playback) return;
  const auto tick = [this] {
    if (onPlaybackTick) onPlaybackTick();
  };
  time_ = connect(playback, &SessionReview::AudioPlayback::currentTimeChanged, this, tick);
  playing_ = connect(playback, &SessionReview::AudioPlayback::isPlayingChanged, this, tick);
}

}  // namespace tolva::TranscriptView
