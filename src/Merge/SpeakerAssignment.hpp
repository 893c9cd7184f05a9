#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/SpeakerTurn.hpp"

#include <vector>

namespace tolva::Merge {

inline constexpr Ticks shortTurnTicks = 72'000;  // 1.5 s

// Gives every word the speaker whose turns cover most of it (the lower id on
// a tie), or the speaker of the nearest turn when none touches it. Uses the
// exclusive turns when there are any; without turns nothing changes.
void assignSpeakers(std::vector<PlacedWord>& words, const std::vector<TolvaCore::SpeakerTurn>& turns,
                    const std::vector<TolvaCore::SpeakerTurn>& exclusiveTurns);

// At the first and last three words of each sentence, a lone word of another
// speaker takes its neighbours' speaker, unless a short turn of its own
// speaker covers at least half of it.
void smoothSentenceEdges(std::vector<PlacedWord>& words, const std::vector<TolvaCore::SpeakerTurn>& turns);

}  // namespace tolva::Merge
