#include "JobEngine/SpeechRegionBuilder.hpp"

#include "TolvaCore/Precondition.hpp"

#include <algorithm>

namespace tolva::JobEngine::SpeechRegionBuilder {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerTurn;
namespace Timeline = TolvaCore::Timeline;

namespace {

double seconds(Ticks ticks) { return Timeline::secondsFromTicks(ticks); }

// Appends `region`, or extends the last one when the gap to it is at most
// `gapTicks` (an overlap is a negative gap).
void appendMerging(std::vector<SpeechRegion>& merged, const SpeechRegion& region, Ticks gapTicks) {
  if (!merged.empty() && region.range.start - merged.back().range.end <= gapTicks) {
    auto& last = merged.back();
    last.range.end = std::max(last.range.end, region.range.end);
    last.probability = std::max(last.probability, region.probability);
    return;
  }
  merged.push_back(region);
}

}  // namespace

Settings settings(TolvaCore::VADOperatingPoint point) {
  switch (point) {
    case TolvaCore::VADOperatingPoint::strict: return {0.9f, 0.25, 0, 0};
    case TolvaCore::VADOperatingPoint::permissive: return {0.25f, 0.06, 0.4, 1.0};
  }
  return {};
}

std::vector<SpeechRegion> regions(const std::vector<float>& probabilities, Ticks hopTicks, Ticks totalTicks,
                                  const Settings& settings) {
  if (hopTicks <= 0 || totalTicks <= 0 || probabilities.empty()) return {};
  const auto isSpeech = [&](float p) { return p > settings.threshold; };

  std::vector<SpeechRegion> kept;
  const std::size_t count = probabilities.size();
  for (std::size_t i = 0; i < count;) {
    if (!isSpeech(probabilities[i])) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    float sum = 0;
    for (; i < count && isSpeech(probabilities[i]); ++i) sum += probabilities[i];
    const Ticks start = TolvaCore::checkedMultiply(static_cast<Ticks>(first), hopTicks);
    const Ticks end = std::min(TolvaCore::checkedMultiply(static_cast<Ticks>(i), hopTicks), totalTicks);
    // A run past the recording's end (detector frames beyond the manifest) has no place on it.
    if (start >= totalTicks) break;
    if (seconds(end - start) < settings.minimumSpeechSeconds) continue;
    kept.push_back({SampleRange(start, end), sum / static_cast<float>(i - first)});
  }

  const Ticks padding = Timeline::ticksFromSeconds(settings.paddingSeconds);
  const Ticks gap = Timeline::ticksFromSeconds(settings.mergeGapSeconds);
  std::vector<SpeechRegion> merged;
  for (const auto& region : kept) {
    const Ticks start = std::max<Ticks>(0, region.range.start - padding);
    const Ticks end = std::min(totalTicks, region.range.end + padding);
    appendMerging(merged, {SampleRange(start, end), region.probability}, gap);
  }
  return merged;
}

std::vector<SpeechRegion> regions(const std::vector<float>& probabilities, Ticks hopTicks, Ticks totalTicks,
                                  TolvaCore::VADOperatingPoint point) {
  return regions(probabilities, hopTicks, totalTicks, settings(point));
}

std::vector<SpeechRegion> confirmedRegions(const std::vector<SpeechRegion>& candidates,
                                           const std::vector<SpeechRegion>& strict,
                                           const std::vector<SpeakerTurn>& turns, double keepSeconds,
                                           double reachSeconds, double turnSeconds) {
  const Ticks reach = Timeline::ticksFromSeconds(reachSeconds);
  std::vector<SampleRange> anchors;
  for (const auto& region : strict) anchors.push_back(region.range);
  for (const auto& turn : turns)
    if (seconds(turn.range.end - turn.range.start) >= turnSeconds) anchors.push_back(turn.range);

  std::vector<SpeechRegion> kept;
  for (const auto& candidate : candidates) {
    const auto& range = candidate.range;
    const bool anchored = std::any_of(anchors.begin(), anchors.end(), [&](const SampleRange& anchor) {
      // Overlapping anchors give a negative gap, which is within reach.
      const Ticks gap = range.start >= anchor.end ? range.start - anchor.end : anchor.start - range.end;
      return gap <= reach;
    });
    if (seconds(range.end - range.start) >= keepSeconds || anchored) kept.push_back(candidate);
  }
  return kept;
}

std::vector<SpeakerTurn> confirmedTurns(const std::vector<SpeakerTurn>& turns,
                                        const std::vector<SpeechRegion>& regions, double minimumSeconds) {
  std::vector<SpeakerTurn> kept;
  for (const auto& turn : turns) {
    const bool overlapped = std::any_of(regions.begin(), regions.end(), [&](const SpeechRegion& region) {
      return region.range.start < turn.range.end && turn.range.start < region.range.end;
    });
    if (seconds(turn.range.end - turn.range.start) >= minimumSeconds || overlapped) kept.push_back(turn);
  }
  return kept;
}

std::vector<SpeechRegion> unionOf(const std::vector<SpeechRegion>& regions, const std::vector<SpeakerTurn>& turns,
                                  double mergeGapSeconds) {
  std::vector<SpeechRegion> all;
  for (const auto& region : regions)
    if (region.range.start < region.range.end) all.push_back(region);
  for (const auto& turn : turns)
    if (turn.range.start < turn.range.end) all.push_back({turn.range, 1.0f});
  std::stable_sort(all.begin(), all.end(),
                   [](const SpeechRegion& a, const SpeechRegion& b) { return a.range.start < b.range.start; });

  const Ticks gap = Timeline::ticksFromSeconds(mergeGapSeconds);
  std::vector<SpeechRegion> merged;
  for (const auto& region : all) appendMerging(merged, region, gap);
  return merged;
}

TolvaCore::FrameFeatures frameFeatures(const std::vector<float>& probabilities, Ticks hopTicks,
                                       const TolvaCore::FrameFeatures& features) {
  if (hopTicks <= 0 || probabilities.empty() || features.hopTicks <= 0) return features;
  TolvaCore::FrameFeatures result{features.hopTicks, features.energyDB, {}};
  result.speechProbability.reserve(features.energyDB.size());
  const auto last = static_cast<Ticks>(probabilities.size() - 1);
  for (std::size_t i = 0; i < features.energyDB.size(); ++i) {
    const Ticks frame = TolvaCore::checkedMultiply(static_cast<Ticks>(i), features.hopTicks) / hopTicks;
    result.speechProbability.push_back(probabilities[static_cast<std::size_t>(std::min(frame, last))]);
  }
  return result;
}

}  // namespace tolva::JobEngine::SpeechRegionBuilder
