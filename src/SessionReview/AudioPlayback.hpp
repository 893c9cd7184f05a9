#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "Platform/AudioOutput/AudioOutput.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "SessionReview/PlaybackFeed.hpp"
#include "SessionReview/SoundTimeline.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#endif

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>

namespace tolva::SessionReview {

// What a playback needs before it can start, made off the main thread.
struct PreparedSound {
  std::shared_ptr<SoundTimeline> timeline;
  double duration = 0;  // the manifest's end, in seconds
  float gain = 1;       // the playback gain of the segment files
};

// A session's sound played through the sound output with the playback gain,
// one continuous timeline laid out from its manifest; the position follows
// the sound every 0.05 s of playback time. Lives on the main thread.
class AudioPlayback final : public QObject, public ReviewUI::TranscriptPlayback {
  Q_OBJECT
  Q_PROPERTY(double currentTime READ currentTime NOTIFY currentTimeChanged)
  Q_PROPERTY(double duration READ duration CONSTANT)
  Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
  Q_PROPERTY(double rate READ rate NOTIFY rateChanged)

 public:
  // Opens the segment files of `folder` and measures their gain. Blocks:
  // call it off the main thread. Throws what SoundTimeline throws.
  static PreparedSound prepare(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& folder);

  // Paused at 0. `output` must outlive the playback. Throws std::system_error
  // when the output cannot give a stream.
  AudioPlayback(PreparedSound sound, Platform::AudioOutput& output, QObject* parent = nullptr);
  ~AudioPlayback() override;

  double currentTime() const override { return currentTime_; }
  double duration() const override { return duration_; }
  bool isPlaying() const override { return isPlaying_; }
  double rate() const override { return rate_; }
  float gain() const { return gain_; }

  // From the beginning again once the end has been reached.
  void play() override;
  void pause() override;
  // Clamped to the sound; cancels a sample's stop point.
  void seek(double seconds) override;
  // Takes effect at once while playing, else at the next play().
  void setRate(double rate) override;
  // Plays from `start` and pauses within one clock step of `seconds` later,
  // never later than the end.
  void playSample(double start, double seconds);
  // Stops for good: nothing sounds any more.
  void close();

 signals:
  void currentTimeChanged();
  void isPlayingChanged();
  void rateChanged();

 private:
  void clockStep();
  void setCurrentTime(double seconds);
  void setPlaying(bool playing);

  double duration_;
  float gain_;
  double currentTime_ = 0;
  double position_ = 0;  // exact, where the next play() starts
  bool isPlaying_ = false;
  double rate_ = 1;
  std::optional<double> stopAt_;
  bool isClosed_ = false;
  PlaybackFeed feed_;
  std::unique_ptr<Platform::OutputStream> stream_;
  QTimer clock_;
  std::int64_t lastStep_ = -1;
};

}  // namespace tolva::SessionReview
