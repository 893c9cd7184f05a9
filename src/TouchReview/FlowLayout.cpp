#include "TouchReview/FlowLayout.hpp"

#include <algorithm>

namespace tolva::TouchReview {

std::vector<FlowLayout::Line> FlowLayout::lines(const std::vector<ItemSize>& items, double maxWidth) const {
  std::vector<Line> result(1);
  for (std::size_t index = 0; index < items.size(); ++index) {
    const auto& size = items[index];
    if (!result.back().items.empty() && result.back().width + spacing + size.width > maxWidth) result.emplace_back();
    auto& line = result.back();
    line.width = line.items.empty() ? size.width : line.width + spacing + size.width;
    line.height = std::max(line.height, size.height);
    line.items.emplace_back(index, size);
  }
  return result;
}

ItemSize FlowLayout::sizeThatFits(const std::vector<ItemSize>& items, std::optional<double> proposedWidth) const {
  const auto broken = lines(items, proposedWidth.value_or(unlimited));
  ItemSize size;
  for (const auto& line : broken) {
    size.width = std::max(size.width, line.width);
    size.height += line.height;
  }
  size.height += lineSpacing * static_cast<double>(broken.size() - 1);
  if (proposedWidth) size.width = std::min(size.width, *proposedWidth);
  return size;
}

std::vector<FlowLayout::Place> FlowLayout::place(const std::vector<ItemSize>& items, double boundsWidth) const {
  std::vector<Place> places(items.size());
  double y = 0;
  for (const auto& line : lines(items, boundsWidth)) {
    double x = 0;
    for (const auto& [index, size] : line.items) {
      places[index] = {x, y + (line.height - size.height) * 0.5};
      x += size.width + spacing;
    }
    y += line.height + lineSpacing;
  }
  return places;
}

}  // namespace tolva::TouchReview
