#pragma once

namespace tolva::ReviewUI {

// What the review screens play a recording through, whatever plays it.
// Used on the main thread.
class TranscriptPlayback {
 public:
  virtual ~TranscriptPlayback() = default;
  virtual double currentTime() const = 0;
  virtual double duration() const = 0;
  virtual bool isPlaying() const = 0;
  virtual double rate() const = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seek(double seconds) = 0;
  virtual void setRate(double rate) = 0;

  // Moves by `seconds`, kept within the sound.
  void skip(double seconds);
  // The speed after the current one in 1, 1.25, 1.5, 2, 0.75; 1 for any other.
  double nextRate() const;
  void play(double fromSeconds);
};

}  // namespace tolva::ReviewUI
