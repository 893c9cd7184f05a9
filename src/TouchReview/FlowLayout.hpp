#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace tolva::TouchReview {

struct ItemSize {
  double width = 0, height = 0;
  bool operator==(const ItemSize&) const = default;
};

// Items placed one after another from the leading edge, a new line when the
// next one does not fit, like words in a paragraph; each item is centred
// vertically in its line. An item wider than the line stands alone on it.
struct FlowLayout {
  double spacing = 0;
  double lineSpacing = 0;

  struct Line {
    std::vector<std::pair<std::size_t, ItemSize>> items;  // index among the items, size
    double width = 0;
    double height = 0;
  };
  struct Place {
    double x = 0, y = 0;
    bool operator==(const Place&) const = default;
  };

  static constexpr double unlimited = std::numeric_limits<double>::infinity();

  // Never empty: no items give one empty line.
  std::vector<Line> lines(const std::vector<ItemSize>& items, double maxWidth) const;
  // The size for a proposed width (none: no limit); never wider than proposed.
  ItemSize sizeThatFits(const std::vector<ItemSize>& items, std::optional<double> proposedWidth) const;
  // Top-leading corners of the items in bounds of that width, from (0, 0).
  std::vector<Place> place(const std::vector<ItemSize>& items, double boundsWidth) const;
};

}  // namespace tolva::TouchReview
