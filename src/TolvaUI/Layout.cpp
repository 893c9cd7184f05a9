#include "TolvaUI/Layout.hpp"

#include <algorithm>

namespace tolva::TolvaUI {

double readableContentWidth(double offered, double limit) { return std::max(0.0, std::min(offered, limit)); }

}  // namespace tolva::TolvaUI
