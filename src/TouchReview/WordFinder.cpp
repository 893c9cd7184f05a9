#include "TouchReview/WordFinder.hpp"

#include <algorithm>

namespace tolva::TouchReview {

void WordFinder::replace(std::vector<Glyph> glyphs) {
  if (!glyphs.empty()) {
    const auto least = std::min_element(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) {
                         return a.offset < b.offset;
                       })->offset;
    for (auto& glyph : glyphs) glyph.offset -= least;
  }
  glyphs_ = std::move(glyphs);
}

std::optional<std::int64_t> WordFinder::offset(double x, double y) const {
  std::optional<std::int64_t> best;
  double bestScore = 0;
  for (const auto& glyph : glyphs_) {
    double vertical = 0;
    if (y < glyph.line.y) vertical = glyph.line.y - y;
    else if (y > glyph.line.bottom()) vertical = y - glyph.line.bottom();
    double horizontal = 0;
    if (x < glyph.rect.x) horizontal = glyph.rect.x - x;
    else if (x > glyph.rect.right()) horizontal = x - glyph.rect.right();
    const double score = vertical * 1000 + horizontal;
    if (!best || score < bestScore) {
      best = glyph.offset;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace tolva::TouchReview
