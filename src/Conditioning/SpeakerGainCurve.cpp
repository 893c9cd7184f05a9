#include "Conditioning/SpeakerGainCurve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "Conditioning/ConditioningConstants.hpp"

namespace tolva::Conditioning {
namespace {

constexpr std::int64_t ticksPerSecond = 48000;

struct Segment {
  std::int64_t start, end;
  double gain;
};

// The stretches of the recording and the gain each one gets: the smallest
// gain among the turns active there.
std::vector<Segment> segments(const std::vector<TolvaCore::SpeakerTurn>& kept,
                              const std::map<TolvaCore::SpeakerID, double>& gains) {
  std::set<std::int64_t> boundaries;
  for (const auto& turn : kept) {
    boundaries.insert(turn.range.start);
    boundaries.insert(turn.range.end);
  }
  struct Active {
    std::int64_t end;
    double gain;
  };
  std::vector<Active> active;
  std::vector<Segment> made;
  std::size_t added = 0;
  for (auto it = boundaries.begin(); it != boundaries.end() && std::next(it) != boundaries.end(); ++it) {
    const std::int64_t w = *it;
    const std::int64_t v = *std::next(it);
    std::erase_if(active, [w](const Active& a) { return a.end <= w; });
    for (; added < kept.size() && kept[added].range.start <= w; ++added) {
      const auto found = gains.find(kept[added].speaker);
      active.push_back({kept[added].range.end, found == gains.end() ? 0.0 : found->second});
    }
    if (active.empty()) continue;
    double gain = active.front().gain;
    for (const auto& a : active) gain = std::min(gain, a.gain);
    if (!made.empty() && made.back().gain == gain && made.back().end == w) {
      made.back().end = v;
    } else {
      made.push_back({w, v, gain});
    }
  }
  return made;
}

}  // namespace

std::optional<SpeakerGainCurve> SpeakerGainCurve::make(const std::vector<TolvaCore::SpeakerTurn>& turns,
                                                       const std::map<TolvaCore::SpeakerID, double>& gains,
                                                       double sampleRate) {
  const auto shortest = std::int64_t(ConditioningConstants::minimumTurnSeconds * ticksPerSecond);
  std::vector<TolvaCore::SpeakerTurn> kept;
  for (const auto& turn : turns) {
    if (turn.range.end - turn.range.start >= shortest) kept.push_back(turn);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.range.start < b.range.start; });
  const bool anyGain = std::any_of(gains.begin(), gains.end(), [](const auto& g) { return g.second != 0; });
  if (kept.empty() || !anyGain) return std::nullopt;

  const auto made = segments(kept, gains);
  if (made.empty()) return std::nullopt;

  SpeakerGainCurve curve;
  double current = made.front().gain;
  curve.levels.push_back(float(current));
  for (std::size_t k = 1; k < made.size(); ++k) {
    if (made[k].gain == current) continue;
    const std::int64_t middle = (made[k - 1].end + made[k].start) / 2;
    const auto at = std::llround(sampleRate / double(ticksPerSecond) * double(middle));
    curve.steps.push_back({at, float(made[k].gain - current)});
    curve.levels.push_back(float(made[k].gain));
    current = made[k].gain;
  }
  curve.ramp = std::max<std::int64_t>(2, std::llround(sampleRate * ConditioningConstants::gainRampSeconds));
  return curve;
}

std::vector<float> SpeakerGainCurve::values(std::int64_t from, std::size_t count) const {
  const std::int64_t h = ramp / 2;
  const std::int64_t stop = from + std::int64_t(count);
  const auto firstOpen = std::partition_point(steps.begin(), steps.end(),
                                              [&](const Step& s) { return s.at + h <= from; });
  const auto done = std::size_t(firstOpen - steps.begin());
  std::vector<float> out(count, levels[done]);
  for (auto step = firstOpen; step != steps.end() && step->at - h < stop; ++step) {
    const std::int64_t rampEnd = std::min(step->at + h, stop);
    for (std::int64_t i = std::max(from, step->at - h); i < rampEnd; ++i) {
      const double phase = std::numbers::pi * double(i - step->at) / double(2 * h);
      out[std::size_t(i - from)] += float(step->deltaDB * (1 + std::sin(phase)) / 2);
    }
    for (std::int64_t i = std::max(from, step->at + h); i < stop; ++i) {
      out[std::size_t(i - from)] += step->deltaDB;
    }
  }
  return out;
}

}  // namespace tolva::Conditioning
