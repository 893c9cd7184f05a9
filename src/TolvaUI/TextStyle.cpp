#include "TolvaUI/TextStyle.hpp"

namespace tolva::TolvaUI {

TextFont textFont(TextStyle style, double body) {
  // Proportions of the touch edition's default sizes (body 17).
  switch (style) {
    case TextStyle::body: return {body, 400};
    case TextStyle::headline: return {body, 600};
    case TextStyle::subheadline: return {body * 15 / 17, 400};
    case TextStyle::footnote: return {body * 13 / 17, 400};
    case TextStyle::caption: return {body * 12 / 17, 400};
    case TextStyle::title2: return {body * 22 / 17, 400};
    case TextStyle::title3: return {body * 20 / 17, 400};
  }
  return {body, 400};
}

}  // namespace tolva::TolvaUI
