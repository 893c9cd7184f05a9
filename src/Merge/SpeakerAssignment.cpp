#include "Merge/SpeakerAssignment.hpp"

#include "Merge/TurnIndex.hpp"

#include <algorithm>

namespace tolva::Merge {

void assignSpeakers(std::vector<PlacedWord>& words, const std::vector<TolvaCore::SpeakerTurn>& turns,
                    const std::vector<TolvaCore::SpeakerTurn>& exclusiveTurns) {
  const TurnIndex index(exclusiveTurns.empty() ? turns : exclusiveTurns);
  if (index.empty()) return;
  for (auto& w : words) {
    const Ticks s = w.word.range.start, e = w.word.range.end;
    const auto touching = index.touching(s, e);
    if (touching.empty()) {
      const Ticks centre = s + (e - s) / 2;
      w.speaker = index.nearest(centre).speaker;
      w.hadTurn = false;
      continue;
    }
    for (const auto* turn : touching)
      w.shares[turn->speaker] += std::max<Ticks>(0, std::min(e, turn->range.end) - std::max(s, turn->range.start));
    // The map is ordered by id, so a strictly greater share is needed to pass a lower id.
    const auto best = std::max_element(w.shares.begin(), w.shares.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    w.speaker = best->first;
  }
}

namespace {

bool keepsOwnSpeaker(const PlacedWord& w, const TurnIndex& index) {
  if (!w.speaker) return false;
  const Ticks s = w.word.range.start, e = w.word.range.end;
  for (const auto* turn : index.touching(s, e)) {
    if (turn->speaker != *w.speaker || turn->range.end - turn->range.start > shortTurnTicks) continue;
    const double covered = static_cast<double>(std::max<Ticks>(0, std::min(e, turn->range.end) - std::max(s, turn->range.start)));
    if (covered / static_cast<double>(std::max<Ticks>(e - s, 48)) >= 0.5) return true;
  }
  return false;
}

void smoothTriple(PlacedWord& w, const PlacedWord& x, const PlacedWord& y, const TurnIndex& index) {
  if (w.speaker == x.speaker || x.speaker != y.speaker) return;
  if (keepsOwnSpeaker(w, index)) return;
  w.speaker = x.speaker;
}

}  // namespace

void smoothSentenceEdges(std::vector<PlacedWord>& words, const std::vector<TolvaCore::SpeakerTurn>& turns) {
  if (turns.empty()) return;
  const TurnIndex index(turns);
  std::size_t f = 0;
  while (f < words.size()) {
    std::size_t l = f;
    while (l + 1 < words.size() && words[l + 1].sentence == words[f].sentence) ++l;
    if (l - f + 1 >= 3) {
      smoothTriple(words[f], words[f + 1], words[f + 2], index);
      smoothTriple(words[l], words[l - 1], words[l - 2], index);
    }
    f = l + 1;
  }
}

}  // namespace tolva::Merge
