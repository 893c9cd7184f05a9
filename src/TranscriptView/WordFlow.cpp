#include "TranscriptView/WordFlow.hpp"

#include <algorithm>
#include <limits>

namespace tolva::TranscriptView {

WordFlow::Arrangement WordFlow::arrange(const std::vector<Size>& pieces, double maxWidth) const {
  Arrangement made;
  double x = 0, y = 0, lineHeight = 0;
  for (const auto& piece : pieces) {
    if (x > 0 && x + piece.width > maxWidth) {
      x = 0;
      y += lineHeight + lineSpacing;
      lineHeight = 0;
    }
    made.positions.push_back({x, y});
    x += piece.width + spacing;
    made.width = std::max(made.width, x - spacing);
    lineHeight = std::max(lineHeight, piece.height);
  }
  made.height = y + lineHeight;
  return made;
}

WordFlow::Size WordFlow::sizeThatFits(const std::vector<Size>& pieces, std::optional<double> proposedWidth) const {
  const auto made = arrange(pieces, proposedWidth.value_or(std::numeric_limits<double>::infinity()));
  return {made.width, made.height};
}

}  // namespace tolva::TranscriptView
