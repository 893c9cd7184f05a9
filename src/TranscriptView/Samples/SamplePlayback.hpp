#pragma once
#include "ReviewUI/TranscriptPlayback.hpp"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tolva::TranscriptView {

// A playback without sound for sample data: its position runs with the
// wall clock while it plays, reported every 50 ms.
class SamplePlayback final : public QObject, public ReviewUI::TranscriptPlayback {
  Q_OBJECT

 public:
  explicit SamplePlayback(double duration, QObject* parent = nullptr);

  double currentTime() const override;
  double duration() const override { return duration_; }
  bool isPlaying() const override { return timer_.isActive(); }
  double rate() const override { return rate_; }
  void play() override;
  void pause() override;
  void seek(double seconds) override;
  void setRate(double rate) override { rate_ = rate; }

 signals:
  void moved();

 private:
  const double duration_;
  double rate_ = 1;
  double startedAt_ = 0;
  QElapsedTimer clock_;
  QTimer timer_;
};

}  // namespace tolva::TranscriptView
