#include "AudioTriage/Percentile.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

double percentile(std::span<const double> values, double p) {
  if (values.empty()) return TriageThresholds::floorDB;
  std::vector<double> sorted(values.begin(), values.end());
  // Damaged sound can carry NaN; it sorts last rather than breaking the sort.
  std::sort(sorted.begin(), sorted.end(), [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
  const std::size_t n = sorted.size();
  const double x = p / 100 * double(n - 1);
  const auto i = static_cast<std::size_t>(std::floor(x));
  const std::size_t j = std::min(i + 1, n - 1);
  return sorted[i] + (x - double(i)) * (sorted[j] - sorted[i]);
}

}  // namespace tolva::AudioTriage
