#pragma once
#include "ReviewUI/TranscriptPlayback.hpp"

#include <QObject>

namespace tolva::SessionReview {

// Playback without sound, shown while a session's sound is not ready: its
// position stays at 0 and nothing it is asked changes anything.
class SilentPlayback final : public QObject, public ReviewUI::TranscriptPlayback {
  Q_OBJECT
  Q_PROPERTY(double currentTime READ currentTime CONSTANT)
  Q_PROPERTY(double duration READ duration CONSTANT)
  Q_PROPERTY(bool isPlaying READ isPlaying CONSTANT)
  Q_PROPERTY(double rate READ rate CONSTANT)

 public:
  explicit SilentPlayback(double duration, QObject* parent = nullptr);

  double currentTime() const override { return 0; }
  double duration() const override { return duration_; }
  bool isPlaying() const override { return false; }
  double rate() const override { return 1; }
  void play() override {}
  void pause() override {}
  void seek(double) override {}
  void setRate(double) override {}

 private:
  double duration_;
};

}  // namespace tolva::SessionReview
