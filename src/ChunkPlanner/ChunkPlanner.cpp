#include "ChunkPlanner/ChunkPlanner.hpp"

#include "ChunkPlanner/CutPoints.hpp"
#include "ChunkPlanner/Draft.hpp"
#include "ChunkPlanner/Pauses.hpp"

#include <algorithm>

namespace tolva::ChunkPlanner {

using TolvaCore::BoundaryKind;
using TolvaCore::ChunkPlan;

namespace {

constexpr Ticks largestTotal = (Ticks{1} << 61) - 1;

struct Island {
  std::size_t first, last;  // activity indexes
};

std::vector<Island> islands(const TickRanges& activity, Ticks skipSilenceTicks) {
  std::vector<Island> result;
  for (std::size_t i = 0; i < activity.size(); ++i) {
    if (i == 0 || activity[i].start - activity[i - 1].end >= skipSilenceTicks)
      result.push_back({i, i});
    else
      result.back().last = i;
  }
  return result;
}

class IslandCutter {
 public:
  IslandCutter(const ChunkPlannerSettings::Resolved& settings, const TickRanges& overlaps,
               const TolvaCore::FrameFeatures& features)
      : s_(settings), overlaps_(overlaps), features_(features),
        featuresUsable_(features.hopTicks >= 1 && !features.energyDB.empty()) {}

  void cut(Ticks islandStart, Ticks islandEnd, const std::vector<Pause>& pauses, std::vector<Draft>& drafts) const {
    Ticks d = islandStart;
    std::size_t cursor = 0;
    do {
      while (cursor < pauses.size() && pauses[cursor].range.start <= d) ++cursor;
      const Ticks j = d + s_.targetTicks;
      const Ticks k = d + (2 * s_.targetTicks) / 3;
      const Ticks o = d + s_.maximumTicks;
      auto c = choosePause(pauses, cursor, j, k);
      if (!c) c = choosePause(pauses, cursor, o, k);
      if (c) {
        drafts.push_back({d, *c, BoundaryKind::pause, 0});
        d = *c;
        continue;
      }
      if (featuresUsable_) {
        const auto q = valleyCut(k, j, d, overlaps_, s_, features_);
        if (q && d < *q && *q < j) {
          const Ticks end = std::min(o, *q + s_.valleyHalfOverlapTicks);
          const Ticks next = *q - s_.valleyHalfOverlapTicks;
          drafts.push_back({d, end, BoundaryKind::energyValley, end - next});
          d = next;
          continue;
        }
      }
      const Ticks p = forcedCut(j, k, overlaps_, s_);
      drafts.push_back({d, p, BoundaryKind::forcedOverlap, s_.forcedOverlapTicks});
      d = p - s_.forcedOverlapTicks;
    } while (islandEnd - d > s_.maximumTicks);
    drafts.push_back({d, islandEnd, BoundaryKind::end, 0});
  }

 private:
  const ChunkPlannerSettings::Resolved& s_;
  const TickRanges& overlaps_;
  const TolvaCore::FrameFeatures& features_;
  const bool featuresUsable_;
};

TickRanges rangesOf(const std::vector<TolvaCore::SpeechRegion>& regions) {
  TickRanges ranges;
  for (const auto& region : regions) ranges.push_back({region.range.start, region.range.end});
  return ranges;
}

}  // namespace

ChunkPlan plan(const ChunkPlannerInput& input, const ChunkPlannerSettings& settings) {
  const auto s = settings.resolved();
  const Ticks total = std::clamp<Ticks>(input.totalTicks, 0, largestTotal);

  const TickRanges speech = normalized(rangesOf(input.speech), total);
  TickRanges crosstalkInput;
  for (const auto& range : input.overlaps) crosstalkInput.push_back({range.start, range.end});
  const TickRanges overlaps = normalized(crosstalkInput, total);
  TickRanges everything = rangesOf(input.speech);
  for (const auto& turn : input.turns) everything.push_back({turn.range.start, turn.range.end});
  everything.insert(everything.end(), crosstalkInput.begin(), crosstalkInput.end());
  const TickRanges activity = normalized(everything, total);

  ChunkPlan result;
  result.totalTicks = total;
  result.plannerVersion = plannerVersion;
  if (activity.empty()) {
    if (total > 0) result.skipped.push_back({0, total});
    return result;
  }

  const IslandCutter cutter(s, overlaps, input.features);
  const auto allIslands = islands(activity, s.skipSilenceTicks);
  std::vector<Draft> drafts;
  std::size_t speechCursor = 0;
  for (std::size_t n = 0; n < allIslands.size(); ++n) {
    const auto& first = activity[allIslands[n].first];
    const auto& last = activity[allIslands[n].last];
    const Ticks start = n == 0 && first.start < s.skipSilenceTicks ? 0 : std::max<Ticks>(0, first.start - s.leadInTicks);
    const Ticks end = n + 1 == allIslands.size() && total - last.end < s.skipSilenceTicks
                          ? total
                          : std::min(total, last.end + s.tailTicks);
    if (end - start <= s.maximumTicks) {
      drafts.push_back({start, end, BoundaryKind::end, 0});
      // The speech of an island that needs no cut still has to be passed by.
      while (speechCursor < speech.size() && speech[speechCursor].end <= last.end) ++speechCursor;
      continue;
    }
    TickRanges islandSpeech;
    while (speechCursor < speech.size() && speech[speechCursor].end <= last.end) islandSpeech.push_back(speech[speechCursor++]);
    const TickRanges islandActivity(activity.begin() + static_cast<std::ptrdiff_t>(allIslands[n].first),
                                    activity.begin() + static_cast<std::ptrdiff_t>(allIslands[n].last + 1));
    cutter.cut(start, end, pauses(islandActivity, islandSpeech, overlaps, s), drafts);
  }

  drafts = mergeShortDrafts(std::move(drafts), activity, s);

  TickRanges covered;
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    const auto& draft = drafts[i];
    TolvaCore::Chunk chunk;
    chunk.index = static_cast<std::int64_t>(i);
    chunk.startSample = draft.start;
    chunk.endSample = draft.end;
    chunk.boundary = draft.boundary;
    chunk.overlapWithNext = draft.shared;
    if (const auto span = activitySpan(activity, draft.start, draft.end)) {
      chunk.leadingPadding = span->start - draft.start;
      chunk.trailingPadding = draft.end - span->end;
    }
    result.chunks.push_back(chunk);
    covered.push_back({draft.start, draft.end});
  }

  Ticks cursor = 0;
  for (const auto& range : normalized(covered, total)) {
    if (cursor < range.start) result.skipped.push_back({cursor, range.start});
    cursor = range.end;
  }
  if (cursor < total) result.skipped.push_back({cursor, total});
  return result;
}

}  // namespace tolva::ChunkPlanner
