#include "AudioTriage/NoiseFloor.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/Percentile.hpp"
#include "AudioTriage/TriageThresholds.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

namespace {

using Mask = std::vector<char>;

// 30 s of 10 ms windows.
constexpr std::size_t chunkWindows =
    std::size_t(TriageThresholds::floorChunkSeconds / TriageThresholds::speechHopSeconds + 0.5);

// Calls `body(begin, end)` for every run of windows whose mask equals `value`.
template <typename Body>
void forEachRun(const Mask& mask, char value, Body body) {
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] != value) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < mask.size() && mask[end] == value) ++end;
    body(i, end);
    i = end;
  }
}

}  // namespace

std::vector<bool> NoiseFloor::activity(std::span<const double> levels, std::span<const double> chunkFloors) {
  TolvaCore::precondition(!chunkFloors.empty(), "activity needs at least one chunk floor");
  Mask active(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::size_t c = std::min(i / chunkWindows, chunkFloors.size() - 1);
    active[i] = levels[i] > chunkFloors[c] + TriageThresholds::activityMarginDB;
  }
  // Short pauses inside speech count as speech; the edges of the recording
  // are left as they are.
  forEachRun(active, 0, [&](std::size_t begin, std::size_t end) {
    if (begin > 0 && end < active.size() && end - begin < std::size_t(TriageThresholds::gapFillWindows)) {
      std::fill(active.begin() + long(begin), active.begin() + long(end), 1);
    }
  });
  forEachRun(active, 1, [&](std::size_t begin, std::size_t end) {
    if (end - begin < std::size_t(TriageThresholds::minimumActiveWindows)) {
      std::fill(active.begin() + long(begin), active.begin() + long(end), 0);
    }
  });
  return {active.begin(), active.end()};
}

NoiseFloor NoiseFloor::of(std::span<const double> levels) {
  if (levels.empty()) return {};
  const std::size_t chunkCount = std::max<std::size_t>(levels.size() / chunkWindows, 1);
  const auto chunkEnd = [&](std::size_t c) { return std::min(chunkWindows * (c + 1), levels.size()); };

  std::vector<double> floors(chunkCount);
  for (std::size_t c = 0; c < chunkCount; ++c) {
    floors[c] = percentile(levels.subspan(chunkWindows * c, chunkEnd(c) - chunkWindows * c),
                           TriageThresholds::floorPercentile);
  }
  const std::vector<bool> active = activity(levels, floors);

  // Chunks that are mostly speech say little about the room.
  NoiseFloor result;
  for (std::size_t c = 0; c < chunkCount; ++c) {
    const std::size_t begin = chunkWindows * c;
    const std::size_t end = chunkEnd(c);
    const auto activeCount = std::count(active.begin() + long(begin), active.begin() + long(end), true);
    if (double(activeCount) / double(end - begin) < TriageThresholds::quietChunkActiveShare) {
      result.chunkFloors.push_back(floors[c]);
    }
  }
  if (result.chunkFloors.empty()) result.chunkFloors = floors;
  result.floorDB = percentile(result.chunkFloors, 50);
  for (std::size_t c = 1; c < result.chunkFloors.size(); ++c) {
    result.jumpDB = std::max(result.jumpDB, std::abs(result.chunkFloors[c] - result.chunkFloors[c - 1]));
  }
  return result;
}

}  // namespace tolva::AudioTriage
