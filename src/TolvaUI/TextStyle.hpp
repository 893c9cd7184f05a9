#pragma once

namespace tolva::TolvaUI {

// The text styles the screens name. Sizes follow the desktop's body font size
// (the user's text-size setting) in fixed proportions.
enum class TextStyle { body, headline, subheadline, footnote, caption, title2, title3 };

struct TextFont {
  double pointSize = 0;
  int weight = 400;  // CSS-style weight: 400 regular, 500 medium, 600 semibold, 700 bold
  bool operator==(const TextFont&) const = default;
};

// The style's own font for a desktop whose body text is `bodyPointSize`.
TextFont textFont(TextStyle style, double bodyPointSize);

}  // namespace tolva::TolvaUI
