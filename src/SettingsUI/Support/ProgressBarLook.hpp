#pragma once
// What the settings progress bar draws and speaks, from its fraction alone, so
// that any number of bars stay in step and a still bar costs no redraws.
#include <optional>
#include <string>

namespace tolva::SettingsUI {

// The filled part of the track, as shares of its width.
struct BarSegment {
  double start = 0;
  double length = 0;
  bool operator==(const BarSegment&) const = default;
};

// With a fraction: from 0 to the fraction clamped to 0...1. Without one, a
// still bar (reduced motion, flat rendering) shows 35 % to 65 %; a moving
// one slides over and back every 2.4 seconds of `frameSeconds`.
BarSegment progressSegment(std::optional<double> fraction, bool still, double frameSeconds);

// The spoken value: `value` when given, nothing for an indeterminate bar,
// otherwise the clamped fraction as a whole percentage.
std::string progressSpokenValue(std::optional<double> fraction, const std::optional<std::string>& value);

// Content of a disabled region is drawn at 40 % opacity.
double dimmedOpacity(bool isEnabled);

}  // namespace tolva::SettingsUI
