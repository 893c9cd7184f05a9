#pragma once
#include "Platform/WhisperRuntime/TranscriptionResult.hpp"

#include <vector>

namespace tolva::Recognition {

// How fast the loaded model runs on this device.
struct RecognitionSpeed {
  double secondsPerWindow = 0;  // mel spectrogram plus encoder, per 30-second window
  double secondsPerToken = 0;   // per decoding-loop iteration; 0 when not measured
  bool fromTimings = false;     // false: secondsPerWindow is plain elapsed time per window

  // From the runtime's stage timings when they hold encoder runs and
  // decoding-loop time and iterations; otherwise the elapsed time (negative
  // counts as 0) per encoder run (at least one), with no token figure.
  static RecognitionSpeed fromRuns(const std::vector<WhisperRuntime::TranscriptionTimings>& timings, double elapsedSeconds);

  bool operator==(const RecognitionSpeed&) const = default;
};

}  // namespace tolva::Recognition
