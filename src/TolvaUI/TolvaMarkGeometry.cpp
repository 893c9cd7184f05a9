#include "TolvaUI/TolvaMarkGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolva::TolvaUI::TolvaMarkGeometry {

double clampedDrawn(double drawn) { return std::isnan(drawn) ? 0 : std::clamp(drawn, 0.0, 1.0); }

double upperTrim(double drawn) { return std::min(2 * clampedDrawn(drawn), 1.0); }

double lowerTrim(double drawn) { return std::max(2 * clampedDrawn(drawn) - 1, 0.0); }

Rect fitted(Rect offered) {
  const double scale = std::min(offered.width / designWidth, offered.height / designHeight);
  const double width = designWidth * scale, height = designHeight * scale;
  return {offered.x + (offered.width - width) / 2, offered.y + (offered.height - height) / 2, width, height};
}

std::vector<Point> arc(bool isUpper, Rect box) {
  const double k = box.height / designHeight;
  const Point centre{box.x + box.width / 2, box.y + box.height / 2 + (isUpper ? -radius : radius) * k};
  const double start = isUpper ? -40 : 140;
  std::vector<Point> points;
  for (int i = 0; i <= 46; ++i) {
    const double angle = (start - 5.0 * i) * std::numbers::pi / 180;
    points.push_back({centre.x + radius * k * std::cos(angle), centre.y + radius * k * std::sin(angle)});
  }
  return points;
}

std::vector<Point> trimmed(const std::vector<Point>& points, double fraction) {
  if (points.empty() || fraction <= 0) return {};
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  if (fraction >= 1) return points;
  double left = total * fraction;
  std::vector<Point> out{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double length = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (length >= left) {
      const double t = length > 0 ? left / length : 0;
      out.push_back({points[i - 1].x + t * (points[i].x - points[i - 1].x),
                     points[i - 1].y + t * (points[i].y - points[i - 1].y)});
      return out;
    }
    left -= length;
    out.push_back(points[i]);
  }
  return out;
}

}  // namespace tolva::TolvaUI::TolvaMarkGeometry
