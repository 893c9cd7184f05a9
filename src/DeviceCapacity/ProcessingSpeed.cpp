#include "DeviceCapacity/ProcessingSpeed.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolva::DeviceCapacity::ProcessingSpeed {

Rating rating(double minutesPerHour) {
  if (minutesPerHour > tooSlowAbove) return Rating::tooSlow;
  if (minutesPerHour > slowAbove) return Rating::slow;
  return Rating::fine;
}

std::int64_t displayMinutes(double minutesPerHour) {
  if (!std::isfinite(minutesPerHour) || minutesPerHour <= 0) return 1;
  const double shown = minutesPerHour < 10 ? std::max(1.0, std::ceil(minutesPerHour))
                                           : std::max(10.0, std::round(minutesPerHour / 5) * 5);
  // 2^63 is the first double past the 64-bit range.
  if (shown >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(shown);
}

double estimatedSeconds(double audioSeconds, double minutesPerHour) {
  return std::max(0.0, minutesPerHour) * std::max(0.0, audioSeconds) / 3600.0 * 60.0;
}

std::optional<double> realFigure(double processingSeconds, double audioSeconds, double foregroundShare,
                                 bool hasPaused, bool ranWhole) {
  const bool fair = ranWhole && !hasPaused && foregroundShare >= minimumForegroundShare &&
                    audioSeconds >= minimumRealSeconds && processingSeconds > 0;
  if (!fair) return std::nullopt;
  return processingSeconds / audioSeconds * 60.0;
}

}  // namespace tolva::DeviceCapacity::ProcessingSpeed
