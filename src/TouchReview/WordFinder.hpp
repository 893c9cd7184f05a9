#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace tolva::TouchReview {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool operator==(const Box&) const = default;
};

// The glyphs of one segment row's laid-out text, in layout order, and the
// text offset under a touched point. Plain storage: replacing the glyphs
// redraws nothing. Main thread only.
class WordFinder {
 public:
  struct Glyph {
    Box rect;      // the glyph's typographic box
    Box line;      // the box of the line that holds it
    std::int64_t offset = 0;  // UTF-16 offset of its first character
    bool operator==(const Glyph&) const = default;
  };

  // Stores the glyphs with their offsets rebased so the smallest is 0.
  void replace(std::vector<Glyph> glyphs);
  const std::vector<Glyph>& glyphs() const { return glyphs_; }

  // The offset of the nearest glyph: the nearest line first (a point of
  // vertical distance outweighs 1000 of horizontal), then the nearest glyph
  // in it; ties go to the earlier glyph. None without glyphs.
  std::optional<std::int64_t> offset(double x, double y) const;

 private:
  std::vector<Glyph> glyphs_;
};

}  // namespace tolva::TouchReview
