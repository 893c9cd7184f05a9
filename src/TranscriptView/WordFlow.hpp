#pragma once
#include <optional>
#include <vector>

namespace tolva::TranscriptView {

// Flows word pieces into lines like running text. Positions count from the
// leading edge; a right-to-left view mirrors them.
struct WordFlow {
  struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
  };
  struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
  };
  struct Arrangement {
    std::vector<Point> positions;  // top-left of each piece, in order
    double width = 0;              // of the widest line
    double height = 0;
    bool operator==(const Arrangement&) const = default;
  };

  double spacing = 2;
  double lineSpacing = 5;

  // A piece that ends exactly at `maxWidth` stays on its line; the first
  // piece of a line never moves, however wide.
  Arrangement arrange(const std::vector<Size>& pieces, double maxWidth) const;
  // The size the pieces take; all on one line when no width is proposed.
  Size sizeThatFits(const std::vector<Size>& pieces, std::optional<double> proposedWidth) const;
};

}  // namespace tolva::TranscriptView
