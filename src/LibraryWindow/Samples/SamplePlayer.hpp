#pragma once
#include "LibraryWindow/Quick/PlaybackControlling.hpp"

#include <QTimer>

namespace tolva::LibraryWindow {

// A player without sound for the samples: while playing, its position moves
// on by one second each second of clock time, stopping at the length and
// still playing there. Main thread only.
class SamplePlayer final : public PlaybackControlling {
  Q_OBJECT

 public:
  SamplePlayer(double positionSeconds, double durationSeconds, QObject* parent = nullptr);

  bool isPlaying() const override { return isPlaying_; }
  double positionSeconds() const override { return position_; }
  double durationSeconds() const override { return duration_; }
  void togglePlayback() override;
  // Kept within 0 and the length; playing goes on from there.
  void seek(double seconds) override;

 private:
  void tick();

  bool isPlaying_ = false;
  double position_;
  const double duration_;
  QTimer ticker_;
};

}  // namespace tolva::LibraryWindow
