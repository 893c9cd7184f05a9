#include "SettingsUI/Support/ProgressBarLook.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::SettingsUI {

namespace {

double clampedShare(double fraction) { return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0); }

}  // namespace

BarSegment progressSegment(std::optional<double> fraction, bool still, double frameSeconds) {
  if (fraction) return {0, clampedShare(*fraction)};
  if (still) return {0.35, 0.3};
  const double t = std::fmod(frameSeconds, 2.4) / 1.2;
  const double phase = t <= 1 ? t : 2 - t;
  return {phase * 0.7, 0.3};
}

std::string progressSpokenValue(std::optional<double> fraction, const std::optional<std::string>& value) {
  if (value) return *value;
  if (!fraction) return {};
  return std::to_string(std::lround(clampedShare(*fraction) * 100)) + "%";
}

double dimmedOpacity(bool isEnabled) { return isEnabled ? 1.0 : 0.4; }

}  // namespace tolva::SettingsUI
