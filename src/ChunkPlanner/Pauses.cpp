#include "ChunkPlanner/Pauses.hpp"

#include <algorithm>

namespace tolva::ChunkPlanner {

TickRanges clearPieces(TickRange candidate, const TickRanges& overlaps, Ticks guard) {
  TickRanges pieces;
  Ticks cursor = candidate.start;
  for (auto i = firstEndingAfter(overlaps, candidate.start - guard); i < overlaps.size(); ++i) {
    const auto& crosstalk = overlaps[i];
    if (crosstalk.start - guard >= candidate.end) break;
    if (cursor < crosstalk.start - guard) pieces.push_back({cursor, crosstalk.start - guard});
    cursor = std::max(cursor, crosstalk.end + guard);
  }
  if (cursor < candidate.end) pieces.push_back({cursor, candidate.end});
  return pieces;
}

static TickRanges gapsBetween(const TickRanges& ranges, Ticks minimum) {
  TickRanges gaps;
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    const TickRange gap{ranges[i - 1].end, ranges[i].start};
    if (gap.length() >= minimum) gaps.push_back(gap);
  }
  return gaps;
}

std::vector<Pause> pauses(const TickRanges& islandActivity, const TickRanges& islandSpeech, const TickRanges& overlaps,
                          const ChunkPlannerSettings::Resolved& settings) {
  const auto tier1 = gapsBetween(islandActivity, settings.minimumCutPauseTicks);
  std::vector<std::pair<TickRange, int>> candidates;
  for (const auto& gap : tier1) candidates.push_back({gap, 1});
  for (const auto& gap : gapsBetween(islandSpeech, settings.minimumCutPauseTicks))
    if (!intersects(tier1, gap.start, gap.end)) candidates.push_back({gap, 2});

  const Ticks guard = settings.overlapGuardTicks;
  std::vector<Pause> result;
  for (const auto& [range, tier] : candidates) {
    const auto pieces = clearPieces(range, overlaps, guard);
    if (pieces.empty()) continue;
    TickRange clear = pieces.front();
    for (const auto& piece : pieces)
      if (piece.length() > clear.length()) clear = piece;
    result.push_back({range, tier, clear, intersects(overlaps, range.start - guard, range.end + guard)});
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const Pause& a, const Pause& b) { return a.range.start < b.range.start; });
  return result;
}

std::optional<Ticks> choosePause(const std::vector<Pause>& pauses, std::size_t from, Ticks limit, Ticks minimum) {
  std::vector<const Pause*> window;
  for (auto i = from; i < pauses.size() && pauses[i].range.start < limit; ++i)
    if (pauses[i].clear.start < limit) window.push_back(&pauses[i]);
  if (window.empty()) return std::nullopt;

  const auto cutPoint = [limit](const Pause& p) {
    return std::min(limit, p.clear.start + (p.clear.end - p.clear.start) / 2);
  };

  const Pause* chosen = nullptr;
  for (int tier : {1, 2}) {
    for (const auto* pause : window) {
      if (pause->tier != tier || cutPoint(*pause) < minimum) continue;
      // Later pauses win ties, so a chunk runs as long as it may.
      if (!chosen || pause->range.length() >= chosen->range.length()) chosen = pause;
    }
    if (chosen) break;
  }
  if (!chosen) chosen = window.back();

  if (chosen->touchesCrosstalk) {
    const Ticks target = cutPoint(*chosen);
    const Pause* calm = nullptr;
    Ticks calmDistance = 0;
    for (const auto* pause : window) {
      if (pause->touchesCrosstalk) continue;
      const Ticks distance = std::abs(cutPoint(*pause) - target);
      if (!calm || distance <= calmDistance) {
        calm = pause;
        calmDistance = distance;
      }
    }
    if (calm) chosen = calm;
  }
  return cutPoint(*chosen);
}

}  // namespace tolva::ChunkPlanner
