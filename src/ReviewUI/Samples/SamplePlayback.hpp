#pragma once
#include "ReviewUI/TranscriptPlayback.hpp"
#include "ScreenRuntime/ScreenClock.hpp"

#include <QObject>

#include <chrono>

namespace tolva::ReviewUI {

// A playback that plays nothing: while playing, its position moves through a
// recording of the given length in steps of a quarter second times the rate,
// four times a second of `clock`, so that the playback controls can be shown
// and driven without sound. The application never uses it. Main thread only;
// each property signals only a real change.
class SamplePlayback final : public QObject, public TranscriptPlayback {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds tick{250};

  // Stores the values as given (no clamping).
  SamplePlayback(ScreenRuntime::ScreenClock& clock, double duration, double currentTime = 0, double rate = 1,
                 QObject* parent = nullptr);

  double currentTime() const override { return currentTime_; }
  double duration() const override { return duration_; }
  bool isPlaying() const override { return isPlaying_; }
  double rate() const override { return rate_; }

  using TranscriptPlayback::play;
  // Starts the clock; does nothing while already playing.
  void play() override;
  // Stops the clock.
  void pause() override;
  // Moves to `seconds` kept within 0 and the duration; a running clock goes
  // on from there.
  void seek(double seconds) override;
  // Takes the rate as given; a running clock uses it from its next tick.
  void setRate(double rate) override;

  // Direct assignments, which start or stop no clock.
  void setCurrentTime(double seconds);
  void setPlaying(bool playing);

 signals:
  void currentTimeChanged();
  void isPlayingChanged();
  void rateChanged();

 private:
  void scheduleTick();
  void advance();

  ScreenRuntime::ScreenClock& clock_;
  double duration_;
  double currentTime_;
  double rate_;
  bool isPlaying_ = false;
  ScreenRuntime::ScreenTimer clockTick_;
};

}  // namespace tolva::ReviewUI
