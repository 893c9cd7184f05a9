#include "Recognition/RecognitionSpeed.hpp"

#include <algorithm>

namespace tolva::Recognition {

RecognitionSpeed RecognitionSpeed::fromRuns(const std::vector<WhisperRuntime::TranscriptionTimings>& timings,
                                            double elapsedSeconds) {
  double melSeconds = 0, encoderSeconds = 0, loopSeconds = 0;
  std::int64_t melRuns = 0, encoderRuns = 0, loopIterations = 0;
  for (const auto& record : timings) {
    melSeconds += record.melSeconds;
    melRuns += record.melRuns;
    encoderSeconds += record.encoderSeconds;
    encoderRuns += record.encoderRuns;
    loopSeconds += record.decodingLoopSeconds;
    loopIterations += record.decodingLoopIterations;
  }
  if (!timings.empty() && loopIterations > 0 && encoderRuns > 0 && loopSeconds > 0) {
    return {melSeconds / static_cast<double>(std::max<std::int64_t>(melRuns, 1)) +
                encoderSeconds / static_cast<double>(encoderRuns),
            loopSeconds / static_cast<double>(loopIterations), true};
  }
  return {std::max(elapsedSeconds, 0.0) / static_cast<double>(std::max<std::int64_t>(encoderRuns, 1)), 0.0, false};
}

}  // namespace tolva::Recognition
