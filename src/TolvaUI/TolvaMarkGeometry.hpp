#pragma once
#include "TolvaUI/Color.hpp"

#include <vector>

namespace tolva::TolvaUI {

// The product mark: two thick arcs, one above the other, meeting in the
// middle. Drawn in a design box of 388 by 672 units.
namespace TolvaMarkGeometry {

inline constexpr double designWidth = 388;
inline constexpr double designHeight = 672;
inline constexpr double radius = 142;
inline constexpr double lineWidth = 104;
// The upper arc cut out of the lower one is this wide, leaving 20 units of
// gap on each side of the upper stroke.
inline constexpr double cutWidth = 144;
// The second colour of the mark where a screen draws it in its own colours;
// the first is the accent.
inline constexpr Color amber{201, 122, 22};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// `drawn` as given by a caller, clamped to 0...1.
double clampedDrawn(double drawn);

// How much of each arc is drawn for a fraction of the whole mark: the upper
// arc during the first half, the lower during the second.
double upperTrim(double drawn);
double lowerTrim(double drawn);

// The largest rectangle of the mark's aspect ratio centred in `offered`.
Rect fitted(Rect offered);

// The outline of one arc in `box` (a rectangle of the mark's aspect ratio):
// 47 points turning anticlockwise on screen through 230 degrees, ending at
// the middle of the box.
std::vector<Point> arc(bool isUpper, Rect box);

// The part of a polyline from its start to `fraction` of its length.
std::vector<Point> trimmed(const std::vector<Point>& points, double fraction);

}  // namespace TolvaMarkGeometry

}  // namespace tolva::TolvaUI
