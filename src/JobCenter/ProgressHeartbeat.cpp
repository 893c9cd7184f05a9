#include "JobCenter/ProgressHeartbeat.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::JobCenter {

void ProgressHeartbeat::report(double fraction) {
  const double clamped = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  real = std::max(real, clamped);
  completedUnits = std::max(completedUnits, static_cast<std::int64_t>(std::floor(real * units)));
}

void ProgressHeartbeat::tick() {
  const auto target = static_cast<std::int64_t>(std::floor(std::min(real + headroom, 0.99) * units));
  if (target <= completedUnits) return;
  completedUnits += std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor((target - completedUnits) * pace)));
}

}  // namespace tolva::JobCenter
