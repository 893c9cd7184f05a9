#pragma once
#include "Merge/MergeInput.hpp"
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <optional>
#include <vector>

// Turns one track's chunk results, turns and voiceprints into a machine
// transcript. Pure functions over values: they never fail and may run on
// any thread.
namespace tolva::Merge::TranscriptMerger {

inline constexpr Ticks segmentGapTicks = 72'000;          // 1.5 s
inline constexpr Ticks minimumSharedPauseTicks = 96'000;  // 2 s

// The transcript of one track; its segments carry no track.
TolvaCore::MachineTranscript transcript(const MergeInput& input);

// The ranges whose voiceprints the voice refinement needs; empty with fewer
// than two speakers.
std::vector<TolvaCore::SampleRange> voiceCheckRanges(const MergeInput& input);

// The placed words with speakers from the turns, refined by voice when the
// input has voiceprints, else smoothed at sentence edges.
std::vector<PlacedWord> placeWords(const MergeInput& input);

// Groups the words into segments, each with `track`.
std::vector<TolvaCore::TranscriptSegment> segments(const std::vector<PlacedWord>& words, const MergeInput& input,
                                                   std::optional<TolvaCore::RecordingTrackRole> track);

// Pauses, markers and segments in time order (a pause before a marker before
// a segment at one tick), with the input's language and model.
TolvaCore::MachineTranscript transcript(const std::vector<TolvaCore::TranscriptSegment>& segments,
                                        const std::vector<TolvaCore::SkippedSilence>& pauses, const MergeInput& input,
                                        std::int64_t speakerCount);

}  // namespace tolva::Merge::TranscriptMerger
