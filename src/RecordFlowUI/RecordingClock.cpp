#include "RecordFlowUI/RecordingClock.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tolva::RecordFlowUI {

std::string RecordingClock::text(double seconds) {
  const double floor = std::floor(seconds);
  const auto whole = std::isfinite(seconds) && floor >= 0 ? static_cast<std::int64_t>(floor) : std::int64_t{0};
  char buffer[48];
  if (whole >= 3600) {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
  }
  return buffer;
}

bool RecordingClock::showsHours(double seconds) { return seconds >= 3600; }

double LevelScale::fraction(float dB) {
  if (!std::isfinite(dB)) return 0;
  // Single precision, as the level itself is.
  const float f = (dB - floorDB) / -floorDB;
  if (f < 0) return 0;
  return f < 1 ? f : 1;
}

}  // namespace tolva::RecordFlowUI
