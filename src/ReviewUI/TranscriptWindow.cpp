#include "ReviewUI/TranscriptWindow.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::ReviewUI {

std::optional<double> TranscriptWindow::scrollTarget(Rect row, double progress) const {
  const double h = row.maxY - row.minY;
  if (height <= 0 || h <= 0) return std::nullopt;
  const double freeTop = top + covered + 12, freeBottom = top + height - 16;
  const double freeHeight = freeBottom - freeTop;
  if (freeHeight <= 0) return std::nullopt;
  double target;
  if (h <= freeHeight) {
    if (row.minY >= freeTop - 0.5 && row.maxY <= freeBottom + 0.5) return std::nullopt;
    target = row.minY;
  } else {
    const double p = std::clamp(std::isnan(progress) ? 0.0 : progress, 0.0, 1.0);
    const double reading = row.minY + p * h;
    if (reading >= freeTop - 0.5 && reading + 28 <= freeBottom + 0.5) return std::nullopt;
    target = std::max(row.minY, reading - 36);
  }
  const double newTop = std::min(std::max(target - covered - 12, 0.0), std::max(contentHeight - height, 0.0));
  if (std::fabs(newTop - top) < 1) return std::nullopt;
  return newTop;
}

}  // namespace tolva::ReviewUI
