#pragma once
#include <string_view>

namespace tolva::TolvaUI {

// The symbol images the screens name, as SVG path data stroked in a 24 by 24
// box. An unknown name gives an empty path: nothing is drawn, as the platform
// draws nothing for a symbol it does not have.
std::string_view symbolPath(std::string_view systemName);

}  // namespace tolva::TolvaUI
