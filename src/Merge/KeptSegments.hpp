#pragma once
#include "TolvaCore/MachineTranscript.hpp"

#include <vector>

namespace tolva::Merge::KeptSegments {

// Puts the segments a reviewer kept back into a newly divided transcript:
// their words leave the new segments (which split around them), each kept
// segment returns whole and takes the new speaker covering most of its
// words. Pure; never fails.
TolvaCore::MachineTranscript apply(const std::vector<TolvaCore::TranscriptSegment>& kept,
                                   const TolvaCore::MachineTranscript& transcript);

}  // namespace tolva::Merge::KeptSegments
