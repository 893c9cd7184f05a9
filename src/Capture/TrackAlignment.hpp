#pragma once
#include "TolvaCore/Timeline.hpp"

#include <algorithm>
#include <vector>

namespace tolva::Capture {

// One timeline for every track of a recording: tick 0 is the host time at
// the start, and a block is placed at the tick of its first sample. Jitter
// up to 1 ms is absorbed, lateness up to 0.5 s is filled with silence,
// longer lateness or a new run becomes a gap (closing the open segment), and
// samples that would overlap what the track holds are cut away.
struct TrackAlignment {
  double originSeconds = 0;
  TolvaCore::Ticks toleranceTicks = 48;
  TolvaCore::Ticks maxFillTicks = 24000;

  TrackAlignment() = default;
  explicit TrackAlignment(double origin) : originSeconds(origin) {}

  // (t − origin) × 48,000 rounded half away from zero; a time that is not
  // finite is tick 0 and one beyond ±2^62 ticks is held there, so no
  // conversion overflows.
  TolvaCore::Ticks tick(double hostSeconds) const;
  // For markers and elapsed time: never before tick 0.
  TolvaCore::Ticks clampedTick(double hostSeconds) const { return std::max<TolvaCore::Ticks>(0, tick(hostSeconds)); }

  // Places a block's 48 kHz samples that began at `startSeconds` on a
  // track's pipeline (anything with ledger().position, closeOpenSegment,
  // markGap and append). The pipeline's first error ends the placement and
  // is passed on; samples already appended stay.
  template <class Pipeline>
  void place(Pipeline& pipeline, double startSeconds, const std::vector<float>& samples, bool opensRun) const {
    const auto n = static_cast<TolvaCore::Ticks>(samples.size());
    const TolvaCore::Ticks offset = tick(startSeconds) - pipeline.ledger().position;
    TolvaCore::Ticks drop = 0;
    if (opensRun || offset > maxFillTicks) {
      pipeline.closeOpenSegment();
      pipeline.markGap(std::max<TolvaCore::Ticks>(offset, 0));
      drop = std::min(std::max<TolvaCore::Ticks>(-offset, 0), n);
    } else if (offset < -toleranceTicks) {
      drop = std::min(-offset, n);
    } else {
      if (offset > toleranceTicks) pipeline.append(std::vector<float>(static_cast<std::size_t>(offset), 0.0f));
      pipeline.append(samples);
      return;
    }
    if (drop >= n) return;
    pipeline.append(samples.data() + drop, static_cast<std::size_t>(n - drop));
  }
};

}  // namespace tolva::Capture
