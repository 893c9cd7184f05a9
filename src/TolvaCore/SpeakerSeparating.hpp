#pragma once
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SpeakerCountHint.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/Voiceprint.hpp"

#include <vector>

namespace tolva::TolvaCore {

// A speaker separator that also computes voice embeddings. Implementations
// run one call at a time on their own executor; a call blocks its caller
// until it is done. Every call needs a source at 16,000 frames per second
// and throws the separator's own error otherwise; failures of the source or
// the models are passed on.
class SpeakerSeparating {
 public:
  virtual ~SpeakerSeparating() = default;

  // Who speaks when in the whole source, ranges in ticks; Diarization::empty()
  // for a source without frames. `progress` gets 0 first. Throws the
  // separator's error for a hint that is not acceptable, CancellationError
  // once `stop` is requested.
  virtual Diarization separate(PCMSource& source, const SpeakerCountHint& hint, const ProgressHandler& progress,
                               const StopToken& stop) = 0;

  // The embedding of the speaker with the most speaking time over all turns (the
  // lower id on a tie) when separated as exactly one speaker. Throws the
  // separator's error when no speaker or no embedding is found.
  virtual std::vector<float> separateSingleSpeaker(PCMSource& source) = 0;

  // One voiceprint per range, each range clamped to the source and
  // lengthened to at least 0.1 s (or the whole source when shorter). No
  // ranges, or a source without frames, give none.
  virtual std::vector<Voiceprint> voiceprints(PCMSource& source, const std::vector<SampleRange>& ranges) = 0;
};

}  // namespace tolva::TolvaCore
