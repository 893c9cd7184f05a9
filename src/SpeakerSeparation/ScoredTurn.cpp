#include "SpeakerSeparation/ScoredTurn.hpp"

#include <algorithm>
#include <cstddef>

namespace tolva::SpeakerSeparation {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerTurn;
using TolvaCore::Ticks;

void ScoredTurn::sweep(const std::vector<ScoredTurn>& turns, const Visitor& visit) {
  std::vector<ScoredTurn> ordered;
  for (const auto& turn : turns) {
    if (!turn.turn.range.isEmpty()) ordered.push_back(turn);
  }
  if (ordered.empty()) return;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ScoredTurn& a, const ScoredTurn& b) { return a.turn.range.start < b.turn.range.start; });

  std::vector<Ticks> boundaries;
  for (const auto& turn : ordered) {
    boundaries.push_back(turn.turn.range.start);
    boundaries.push_back(turn.turn.range.end);
  }
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());

  std::vector<ScoredTurn> active;
  std::size_t next = 0;
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
    const Ticks start = boundaries[i];
    std::erase_if(active, [start](const ScoredTurn& turn) { return turn.turn.range.end <= start; });
    while (next < ordered.size() && ordered[next].turn.range.start <= start) active.push_back(ordered[next++]);
    if (!active.empty()) visit(start, boundaries[i + 1], active);
  }
}

namespace {

// Whether `a` wins an interval over `b`, which comes earlier in the active list.
bool beats(const ScoredTurn& a, const ScoredTurn& b) {
  if (a.strength != b.strength) return a.strength > b.strength;
  if (a.turn.range.start != b.turn.range.start) return a.turn.range.start < b.turn.range.start;
  return a.turn.speaker < b.turn.speaker;
}

}  // namespace

std::vector<SpeakerTurn> ScoredTurn::exclusiveTurns(const std::vector<ScoredTurn>& turns) {
  std::vector<SpeakerTurn> exclusive;
  sweep(turns, [&](Ticks start, Ticks end, const std::vector<ScoredTurn>& active) {
    const ScoredTurn* winner = &active.front();
    for (const auto& turn : active) {
      if (beats(turn, *winner)) winner = &turn;
    }
    if (!exclusive.empty() && exclusive.back().speaker == winner->turn.speaker && exclusive.back().range.end == start) {
      exclusive.back().range.end = end;
    } else {
      exclusive.push_back(SpeakerTurn{winner->turn.speaker, SampleRange(start, end)});
    }
  });
  return exclusive;
}

std::vector<SampleRange> ScoredTurn::overlapRanges(const std::vector<SpeakerTurn>& turns) {
  std::vector<ScoredTurn> unscored;
  unscored.reserve(turns.size());
  for (const auto& turn : turns) unscored.push_back(ScoredTurn{turn, 0});

  std::vector<SampleRange> overlaps;
  sweep(unscored, [&](Ticks start, Ticks end, const std::vector<ScoredTurn>& active) {
    const bool severalSpeakers = std::any_of(active.begin(), active.end(), [&](const ScoredTurn& turn) {
      return turn.turn.speaker != active.front().turn.speaker;
    });
    if (!severalSpeakers) return;
    if (!overlaps.empty() && overlaps.back().end == start) {
      overlaps.back().end = end;
    } else {
      overlaps.push_back(SampleRange(start, end));
    }
  });
  return overlaps;
}

}  // namespace tolva::SpeakerSeparation
