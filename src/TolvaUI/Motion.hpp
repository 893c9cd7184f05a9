#pragma once
#include <cstdint>

namespace tolva::TolvaUI {

// A spring animation described by its response (the period of the undamped
// spring, seconds) and damping fraction (1 settles without overshoot).
struct Spring {
  double response = 0;
  double dampingFraction = 1;
  double blendDuration = 0;

  // Where a spring released at rest at 0 towards 1 stands after `seconds`.
  double position(double seconds) const;

  // The time after which the spring stays within `tolerance` of its target;
  // an animation of this length ends where the spring would come to rest.
  double settlingTime(double tolerance = 0.001) const;

  bool operator==(const Spring&) const = default;
};

namespace Motion {

// Press feedback and small changes of state.
inline constexpr Spring quick{0.22, 0.85, 0};
// Changes of progress and moves between the steps of a screen.
inline constexpr Spring standard{0.42, 1.0, 0};
// The arrival of a screen's parts.
inline constexpr Spring gentle{0.55, 1.0, 0};
// The large symbol coming on screen.
inline constexpr Spring heroArrival{0.5, 0.88, 0};

inline constexpr double arrivalStep = 0.07;  // seconds per step of arrival order
inline constexpr double pressedScale = 0.97;
inline constexpr double heroHiddenScale = 0.82;

// Seconds an arriving view of `order` waits before it arrives; an order
// below zero arrives at once.
double arrivalDelay(std::int64_t order);

}  // namespace Motion

// The two settings that still the design system: the desktop's reduce-motion
// setting and a view tree's own `drawsWithoutMotion`.
struct MotionSettings {
  bool reduceMotion = false;
  bool drawsWithoutMotion = false;
  bool operator==(const MotionSettings&) const = default;
};

// Whether a change of state (a press, a step) is animated at all; when not,
// the view shows its final state at once.
bool animatesChanges(MotionSettings settings);

// How an arriving view is drawn before and after it arrives.
struct ArrivalPose {
  double opacity = 1;
  double offsetY = 0;  // points below its place
  bool operator==(const ArrivalPose&) const = default;
};
ArrivalPose arrivalPose(bool hasArrived, MotionSettings settings, double distance);

// The large symbol in a disc.
enum class HeroActivity { none, working, achieved };

struct HeroSymbolLook {
  double opacity = 1;
  double scale = 1;
  bool breathes = false;     // repeating while work goes on
  bool monochrome = false;   // achieved symbols drop the hierarchical rendering
  bool bounceTrigger = false;  // a bounce plays whenever this changes
  bool operator==(const HeroSymbolLook&) const = default;
};
HeroSymbolLook heroSymbolLook(HeroActivity activity, bool hasArrived, MotionSettings settings);

}  // namespace tolva::TolvaUI
