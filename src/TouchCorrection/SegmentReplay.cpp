#include "TouchCorrection/SegmentReplay.hpp"

namespace tolva::TouchCorrection {

void SegmentReplay::tap() {
  if (isReplaying_) {
    playback_.pause();
    isReplaying_ = false;
  } else {
    playback_.play(start_);
    isReplaying_ = true;
  }
}

void SegmentReplay::positionChanged() {
  if (!isReplaying_ || playback_.currentTime() < end_) return;
  playback_.pause();
  isReplaying_ = false;
}

void SegmentReplay::playingChanged() {
  if (!playback_.isPlaying()) isReplaying_ = false;
}

}  // namespace tolva::TouchCorrection
