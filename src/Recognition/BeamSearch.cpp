#include "Recognition/BeamSearch.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Recognition::BeamSearch {

std::vector<float> logSoftmax(std::span<const float> values) {
  if (values.empty()) return {};
  const float maximum = *std::max_element(values.begin(), values.end());
  if (!std::isfinite(maximum)) return {values.begin(), values.end()};
  float total = 0;
  for (const float value : values) total += std::exp(value - maximum);
  const float logTotal = std::log(total);
  std::vector<float> result;
  result.reserve(values.size());
  for (const float value : values) result.push_back((value - maximum) - logTotal);
  return result;
}

std::vector<std::pair<std::int64_t, float>> topK(std::int64_t k, std::span<const float> values) {
  std::vector<std::pair<std::int64_t, float>> kept;
  if (k <= 0) return kept;
  const auto limit = static_cast<std::size_t>(k);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float value = values[i];
    if (kept.size() == limit && !(value > kept.back().second)) continue;
    auto at = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return value > entry.second; });
    kept.insert(at, {static_cast<std::int64_t>(i), value});
    if (kept.size() > limit) kept.pop_back();
  }
  return kept;
}

Selection select(std::vector<Candidate> candidates, std::int64_t beamWidth, std::int64_t endToken) {
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.sum > b.sum; });
  Selection selection;
  for (const auto& candidate : candidates) {
    if (static_cast<std::int64_t>(selection.continuing.size()) >= beamWidth) break;
    (candidate.token == endToken ? selection.ended : selection.continuing).push_back(candidate);
  }
  return selection;
}

}  // namespace tolva::Recognition::BeamSearch
