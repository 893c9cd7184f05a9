#pragma once
#include "ReviewUI/TranscriptPlayback.hpp"

namespace tolva::TouchCorrection {

// Plays one part of the recording and stops at its end. Replaying only once
// this started the playback: playback started elsewhere runs on past the
// part. The owner reports the playback's position and playing changes.
// Main thread only.
class SegmentReplay {
 public:
  SegmentReplay(ReviewUI::TranscriptPlayback& playback, double start, double end)
      : playback_(playback), start_(start), end_(end) {}

  bool isReplaying() const { return isReplaying_; }
  // Idle: plays from the part's start. Replaying: pauses.
  void tap();
  // At or past the part's end while replaying: pauses.
  void positionChanged();
  // Playback stopped by anything: idle again, with no further pause.
  void playingChanged();

 private:
  ReviewUI::TranscriptPlayback& playback_;
  double start_;
  double end_;
  bool isReplaying_ = false;
};

}  // namespace tolva::TouchCorrection
