#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/Voiceprint.hpp"

#include <vector>

namespace tolva::Merge::VoiceRefinement {

inline constexpr Ticks phraseGapTicks = 14'400;    // 0.3 s
inline constexpr Ticks decisionTicks = 19'200;     // 0.4 s
inline constexpr Ticks clauseTicks = 33'600;       // 0.7 s
inline constexpr Ticks labelSampleTicks = 72'000;  // 1.5 s

// The ranges whose voiceprints `refine` needs: every phrase, then each of its
// clauses, each range once. `refine` looks voiceprints up by these exact ranges.
std::vector<TolvaCore::SampleRange> checkRanges(const std::vector<PlacedWord>& words);

// Corrects the words' speakers where the voice clearly belongs to another
// speaker, and marks doubtful ones. Returns false, leaving the words as they
// were, when it cannot run: no voiceprints, a word without a speaker, or no
// two distinct voices to compare against.
bool refine(std::vector<PlacedWord>& words, const std::vector<TolvaCore::Voiceprint>& voiceprints,
            const std::vector<TolvaCore::SampleRange>& overlaps);

}  // namespace tolva::Merge::VoiceRefinement
