#include "SessionReview/AudioPlayback.hpp"

#include "SessionExport/PlaybackGain.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::SessionReview {
namespace {

constexpr double clockInterval = 0.05;  // seconds of playback time
constexpr int pollMilliseconds = 10;

}  // namespace

PreparedSound AudioPlayback::prepare(const TolvaCore::RecordingManifest& manifest,
                                     const std::filesystem::path& folder) {
  auto timeline = std::make_shared<SoundTimeline>(manifest, folder);
  std::vector<std::filesystem::path> files;
  for (const auto& segment : manifest.segments()) files.push_back(folder / segment.fileName);
  const float gain = SessionExport::PlaybackGain::gain(SessionExport::PlaybackGain::blockLevels(files));
  return {std::move(timeline), manifest.durationSeconds(), gain};
}

AudioPlayback::AudioPlayback(PreparedSound sound, Platform::AudioOutput& output, QObject* parent)
    : QObject(parent), duration_(sound.duration), gain_(sound.gain), feed_(sound.timeline, sound.gain) {
  stream_ = output.openStream(sound.timeline->sampleRate(), [this](std::span<float> block) { feed_.render(block); });
  clock_.setInterval(pollMilliseconds);
  connect(&clock_, &QTimer::timeout, this, &AudioPlayback::clockStep);
}

AudioPlayback::~AudioPlayback() { close(); }

void AudioPlayback::play() {
  if (isClosed_) return;
  if (currentTime_ >= duration_) seek(0);
  feed_.restart(position_, rate_);
  lastStep_ = -1;
  stream_->start();
  clock_.start();
  setPlaying(true);
}

void AudioPlayback::pause() {
  if (isClosed_) return;
  stream_->stop();
  clock_.stop();
  if (isPlaying_) position_ = feed_.position();
  setPlaying(false);
}

void AudioPlayback::seek(double seconds) {
  stopAt_.reset();
  const double clamped = std::clamp(seconds, 0.0, duration_);
  position_ = clamped;
  setCurrentTime(clamped);
  if (isPlaying_) {
    lastStep_ = -1;
    feed_.restart(clamped, rate_);
  }
}

void AudioPlayback::setRate(double rate) {
  if (rate_ != rate) {
    rate_ = rate;
    emit rateChanged();
  }
  if (isPlaying_) {
    position_ = feed_.position();
    feed_.restart(position_, rate_);
  }
}

void AudioPlayback::playSample(double start, double seconds) {
  seek(start);
  stopAt_ = std::min(start + seconds, duration_);
  play();
}

void AudioPlayback::close() {
  if (isClosed_) return;
  pause();
  isClosed_ = true;
  stream_.reset();
}

// Publishes the position once per 0.05 s of playback time that it enters,
// then applies a sample's stop point and the end of the sound.
void AudioPlayback::clockStep() {
  const double time = feed_.position();
  // The margin keeps a position such as 0.15 s in its own step despite rounding.
  const auto step = static_cast<std::int64_t>(std::floor(time / clockInterval + 1e-9));
  const bool ended = feed_.hasEnded();
  if (step != lastStep_ || ended) {
    lastStep_ = step;
    if (std::isfinite(time)) setCurrentTime(std::clamp(time, 0.0, duration_));
    if (stopAt_ && *stopAt_ <= currentTime_) {
      stopAt_.reset();
      pause();
      return;
    }
  }
  if (ended) {
    stream_->stop();
    clock_.stop();
    position_ = currentTime_;
    setPlaying(false);
  }
}

void AudioPlayback::setCurrentTime(double seconds) {
  if (currentTime_ == seconds) return;
  currentTime_ = seconds;
  emit currentTimeChanged();
}

void AudioPlayback::setPlaying(bool playing) {
  if (isPlaying_ == playing) return;
  isPlaying_ = playing;
  emit isPlayingChanged();
}

}  // namespace tolva::SessionReview
