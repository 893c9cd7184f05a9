#pragma once
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/Timeline.hpp"

#include <vector>

namespace tolva::TolvaCore {

// Per-frame speech probabilities of a whole source: frame k starts at tick
// k × frameTicks; the last frame may be partial.
struct SpeechProbabilities {
  Ticks frameTicks = 0;
  std::vector<float> probabilities;  // 0 to 1

  bool operator==(const SpeechProbabilities&) const = default;
};

// A speech detector. Implementations run one call at a time on their own
// executor; a call blocks its caller until it is done.
class SpeechDetecting {
 public:
  virtual ~SpeechDetecting() = default;

  // The speech probability of every frame of `source`. `progress` gets 0
  // before the first frame and the fraction read after each block. Throws
  // the detector's own error for a source that is not at 16,000 frames per
  // second, CancellationError once `stop` is requested, and passes on
  // failures of the source.
  virtual SpeechProbabilities speechProbabilities(PCMSource& source, const ProgressHandler& progress,
                                                  const StopToken& stop) = 0;
};

}  // namespace tolva::TolvaCore
