#include "ChunkPlanner/Draft.hpp"

namespace tolva::ChunkPlanner {

std::vector<Draft> mergeShortDrafts(std::vector<Draft> drafts, const TickRanges& activity,
                                    const ChunkPlannerSettings::Resolved& settings) {
  const auto isShort = [&](const Draft& draft) {
    if (settings.minimumChunkTicks <= 0 || drafts.size() < 2) return false;
    const auto span = activitySpan(activity, draft.start, draft.end);
    return (span ? span->length() : 0) < settings.minimumChunkTicks;
  };
  const auto absorb = [&](std::size_t earlier) {
    const Draft later = drafts[earlier + 1];
    drafts[earlier].end = later.end;
    drafts[earlier].boundary = later.boundary;
    drafts[earlier].shared = later.shared;
    drafts.erase(drafts.begin() + static_cast<std::ptrdiff_t>(earlier + 1));
  };

  std::size_t i = 0;
  while (i < drafts.size()) {
    if (!isShort(drafts[i])) {
      ++i;
      continue;
    }
    const Draft& draft = drafts[i];
    const bool hasPrevious = i > 0;
    const bool hasNext = i + 1 < drafts.size();
    const Ticks previousGap = hasPrevious ? draft.start - drafts[i - 1].end : 0;
    const Ticks nextGap = hasNext ? drafts[i + 1].start - draft.end : 0;
    const bool previousQualifies = hasPrevious && drafts[i - 1].shared == 0 &&
                                   previousGap <= settings.shortChunkMergeGapTicks &&
                                   draft.end - drafts[i - 1].start <= settings.maximumTicks;
    const bool nextQualifies = hasNext && draft.shared == 0 && nextGap <= settings.shortChunkMergeGapTicks &&
                               drafts[i + 1].end - draft.start <= settings.maximumTicks;
    if (nextQualifies && (!previousQualifies || nextGap < previousGap)) {
      absorb(i);
    } else if (previousQualifies) {
      absorb(i - 1);
      --i;
    } else {
      ++i;
    }
  }
  return drafts;
}

}  // namespace tolva::ChunkPlanner
