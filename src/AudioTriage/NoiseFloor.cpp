#include "AudioTriage/NoiseFloor.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/Percentile.hpp"
#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

namespace {

using Mask = std::vector<char>;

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

NoiseFloor NoiseFloor::of(std::span<const double> levels) {
  if (levels.empty()) return {};
  const std::size_t chunkWindows =
      static_cast<std::size_t>(TriageThresholds::floorChunkSeconds / TriageThresholds::speechHopSeconds + 0.5);
  const std::size_t chunkCount = std::max<std::size_t>(levels.size() / chunkWindows, 1);
  const auto chunkEnd = [&](std::size_t c) { return std::min(chunkWindows * (c + 1), levels.size()); };

  std::vector<double> floors(chunkCount);
  for (std::size_t c = 0; c < chunkCount; ++c) {
    floors[c] = percentile(levels.subspan(chunkWindows * c, chunkEnd(c) - chunkWindows * c),
                           TriageThresholds::floorPercentile);
  }

  // Windows past the last whole chunk are judged against the last floor.
  Mask active(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::size_t c = std::min(i / chunkWindows, chunkCount - 1);
    active[i] = levels[i] > floors[c] + TriageThresholds::activityMarginDB;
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

  NoiseFloor result;
  for (std::size_t c = 0; c < chunkCount; ++c) {
    const std::size_t begin = chunkWindows * c;
    const std::size_t end = chunkEnd(c);
    const auto activeCount = std::count(active.begin() + long(begin), active.begin() + long(end), 1);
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
