#include "ChunkPlanner/CutPoints.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::ChunkPlanner {

static double cleanEnergy(float value) { return std::isnan(value) ? 0.0 : std::clamp<double>(value, -200, 100); }

static double cleanSpeech(const std::vector<float>& probabilities, std::size_t frame) {
  if (frame >= probabilities.size() || std::isnan(probabilities[frame])) return 1.0;
  return std::clamp<double>(probabilities[frame], 0, 1);
}

std::optional<Ticks> valleyCut(Ticks minimum, Ticks limit, Ticks start, const TickRanges& overlaps,
                               const ChunkPlannerSettings::Resolved& settings, const TolvaCore::FrameFeatures& features) {
  const Ticks hop = features.hopTicks;
  const auto n = static_cast<Ticks>(features.energyDB.size());
  const auto half = std::max<Ticks>(1, static_cast<Ticks>(std::nearbyint(static_cast<double>(settings.valleySmoothingTicks) / static_cast<double>(hop) * 0.5)));
  const Ticks hi = std::clamp<Ticks>(limit / hop, 0, n);
  const Ticks lo = std::max<Ticks>(minimum / hop, 0);
  const Ticks first = std::max<Ticks>(start / hop, 0);
  if (hi - lo < 1 || hi - first < 3) return std::nullopt;

  const Ticks guard = settings.overlapGuardTicks;
  std::optional<Ticks> best;
  double bestScore = 0, bestEnergy = 0, bestSpeech = 0;
  for (Ticks i = lo; i < hi; ++i) {
    const Ticks centre = i * hop + hop / 2;
    if (intersects(overlaps, centre - guard, centre + guard)) continue;
    const Ticks from = std::max<Ticks>(i - half, 0);
    const Ticks to = std::min(i + half + 1, n);
    double energy = 0, speech = 0;
    for (Ticks k = from; k < to; ++k) {
      energy += cleanEnergy(features.energyDB[static_cast<std::size_t>(k)]);
      speech += features.speechProbability.empty() ? 1.0 : cleanSpeech(features.speechProbability, static_cast<std::size_t>(k));
    }
    energy /= static_cast<double>(to - from);
    speech /= static_cast<double>(to - from);
    const double score = energy + 20 * speech;
    if (!best || score < bestScore) {
      best = centre;
      bestScore = score;
      bestEnergy = energy;
      bestSpeech = speech;
    }
  }
  if (!best) return std::nullopt;

  std::vector<double> energies;
  energies.reserve(static_cast<std::size_t>(hi - first));
  for (Ticks k = first; k < hi; ++k) energies.push_back(cleanEnergy(features.energyDB[static_cast<std::size_t>(k)]));
  const auto middle = energies.begin() + static_cast<std::ptrdiff_t>(energies.size() / 2);
  std::nth_element(energies.begin(), middle, energies.end());
  const double median = *middle;

  if (bestEnergy <= median - settings.valleyDepthDB) return best;
  if (!features.speechProbability.empty() && bestSpeech <= settings.valleyProbability) return best;
  return std::nullopt;
}

Ticks forcedCut(Ticks limit, Ticks minimum, const TickRanges& overlaps, const ChunkPlannerSettings::Resolved& settings) {
  if (minimum >= limit) return limit;
  static constexpr Ticks step = 2400;  // 50 ms
  for (Ticks p = limit; p > minimum; p -= step) {
    if (!insideInclusive(overlaps, p) && !insideInclusive(overlaps, p - settings.forcedOverlapTicks)) return p;
  }
  return limit;
}

}  // namespace tolva::ChunkPlanner
