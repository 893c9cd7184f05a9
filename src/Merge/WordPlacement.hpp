#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/Chunk.hpp"
#include "TolvaCore/ChunkResult.hpp"

#include <vector>

namespace tolva::Merge {

inline constexpr Ticks seamMatchTicks = 24'000;     // 0.5 s
inline constexpr Ticks seamReachTicks = 48'000;     // 1 s
inline constexpr Ticks sentenceGapTicks = 48'000;   // 1 s

// The words of every chunk on the timeline, in chunk order, without
// speakers: words two chunks both recognised are kept once, words at a cut
// are marked as at the seam, and sentences are numbered (never across chunks).
// The last result of a chunk index wins; empty words are dropped.
std::vector<PlacedWord> placedWords(std::vector<TolvaCore::Chunk> chunks,
                                    const std::vector<TolvaCore::ChunkResult>& results);

}  // namespace tolva::Merge
