#include "Capture/TrackAlignment.hpp"

#include <cmath>

namespace tolva::Capture {

TolvaCore::Ticks TrackAlignment::tick(double hostSeconds) const {
  const double ticks = std::round((hostSeconds - originSeconds) * double(TolvaCore::Timeline::ticksPerSecond));
  constexpr double limit = 4611686018427387904.0;  // 2^62
  if (std::isnan(ticks)) return 0;
  return static_cast<TolvaCore::Ticks>(std::clamp(ticks, -limit, limit));
}

}  // namespace tolva::Capture
