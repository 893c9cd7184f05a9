#include "TolvaUI/Motion.hpp"

#include <cmath>
#include <numbers>

namespace tolva::TolvaUI {

double Spring::position(double seconds) const {
  if (seconds <= 0) return 0;
  if (response <= 0) return 1;
  const double omega = 2 * std::numbers::pi / response;
  const double zeta = dampingFraction;
  const double decay = std::exp(-zeta * omega * seconds);
  if (zeta >= 1) {
    // Critically damped (over-damped springs are drawn as critically damped).
    return 1 - decay * (1 + omega * seconds);
  }
  const double damped = omega * std::sqrt(1 - zeta * zeta);
  return 1 - decay * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}

double Spring::settlingTime(double tolerance) const {
  if (response <= 0) return 0;
  // Scan in milliseconds: the last moment the spring is still outside the
  // tolerance band; ten response periods cover every damping we use.
  constexpr double step = 0.001;
  const double horizon = 10 * response;
  double last = 0;
  for (double t = 0; t <= horizon; t += step)
    if (std::abs(1 - position(t)) >= tolerance) last = t;
  return last + step;
}

namespace Motion {

double arrivalDelay(std::int64_t order) { return order > 0 ? static_cast<double>(order) * arrivalStep : 0; }

}  // namespace Motion

bool animatesChanges(MotionSettings settings) { return !settings.reduceMotion && !settings.drawsWithoutMotion; }

ArrivalPose arrivalPose(bool hasArrived, MotionSettings settings, double distance) {
  const bool shown = hasArrived || settings.drawsWithoutMotion;
  // With reduce motion the view fades in on the spot instead of rising.
  return {shown ? 1.0 : 0.0, shown || settings.reduceMotion ? 0.0 : distance};
}

HeroSymbolLook heroSymbolLook(HeroActivity activity, bool hasArrived, MotionSettings settings) {
  const bool shown = hasArrived || settings.drawsWithoutMotion;
  HeroSymbolLook look;
  look.opacity = shown ? 1 : 0;
  look.scale = shown || settings.reduceMotion ? 1 : Motion::heroHiddenScale;
  look.breathes = activity == HeroActivity::working && !settings.reduceMotion && !settings.drawsWithoutMotion;
  look.monochrome = activity == HeroActivity::achieved;
  look.bounceTrigger = activity == HeroActivity::achieved && hasArrived;
  return look;
}

}  // namespace tolva::TolvaUI
