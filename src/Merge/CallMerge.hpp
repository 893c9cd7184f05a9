#pragma once
#include "Merge/DoubledSpeech.hpp"
#include "Merge/MergeInput.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <optional>
#include <vector>

namespace tolva::Merge {

// A call recorded as two tracks: the far side on the system track, the owner
// on the microphone track.
struct CallMergeInput {
  MergeInput system;
  TolvaCore::ChunkPlan microphonePlan;
  std::vector<TolvaCore::ChunkResult> microphoneResults;
  SpeakerID owner;  // an id no system speaker has
  std::optional<TrackLevels> systemLevels;
  std::optional<TrackLevels> microphoneLevels;
};

// One transcript of both tracks: system words keep their separated speakers,
// microphone words are the owner's, microphone words that repeat the
// loudspeaker are dropped, a segment ends where the other track speaks in
// between, and only silences both tracks share are pauses. Pure; never fails.
TolvaCore::MachineTranscript mergeCall(const CallMergeInput& input);

// Indexes into `words` at which a word of `other` lies wholly in the silence
// before the word.
std::vector<std::size_t> turnStarts(const std::vector<PlacedWord>& words, const std::vector<PlacedWord>& other);

// The silences of both tracks that overlap by at least two seconds.
std::vector<TolvaCore::SkippedSilence> sharedPauses(std::vector<TolvaCore::SkippedSilence> system,
                                                    std::vector<TolvaCore::SkippedSilence> microphone);

}  // namespace tolva::Merge
