#pragma once
#include "TolvaUI/Color.hpp"

// The one fixed palette every screen draws with. No colour follows the
// system's light or dark appearance: a screen is dark only because it draws
// with Theme::Night.
namespace tolva::TolvaUI::Theme {

inline constexpr Color background{244, 245, 247};
inline constexpr Color surface{255, 255, 255};
inline constexpr Color text{23, 28, 38};
inline constexpr Color secondaryText{84, 91, 105};
inline constexpr Color hairline{224, 227, 232};
inline constexpr Color outline{200, 205, 214};
inline constexpr Color fill{232, 234, 238};
inline constexpr Color accent{33, 64, 122};
inline constexpr Color accentText{23, 47, 92};
inline constexpr Color accentFill{228, 234, 245};
inline constexpr Color cautionMark{180, 105, 14};
inline constexpr Color cautionText{122, 66, 0};
inline constexpr Color cautionFill{252, 239, 217};
inline constexpr Color danger{140, 29, 24};
inline constexpr Color shadow{27, 42, 74, 0.07};
inline constexpr Color softShadow{27, 42, 74, 0.06};

// Points.
inline constexpr double cardCornerRadius = 20;
inline constexpr double noteCornerRadius = 20;
inline constexpr double buttonCornerRadius = 16;
inline constexpr double minimumTapSize = 44;

// The dark palette of the live recording screens and the code scanner.
namespace Night {
inline constexpr Color background{14, 18, 24};
inline constexpr Color surface{23, 28, 37};
inline constexpr Color hairline{43, 51, 64};
inline constexpr Color outline{57, 67, 83};
inline constexpr Color text{230, 233, 238};
inline constexpr Color secondaryText{163, 170, 182};
inline constexpr Color fill{37, 44, 56};
inline constexpr Color accent{127, 168, 224};
inline constexpr Color accentText{169, 196, 240};
inline constexpr Color danger{229, 96, 79};
inline constexpr Color dangerText{255, 180, 168};
inline constexpr Color cautionFill{42, 33, 18};
inline constexpr Color cautionOutline{74, 58, 28};
inline constexpr Color cautionText{242, 217, 168};
}  // namespace Night

}  // namespace tolva::TolvaUI::Theme
