#pragma once
// Text as the review model counts it: user-perceived characters, as
// TolvaCore/GraphemeClusters finds them.
#include <string_view>

namespace tolva::ReviewUI {

// A character whose first scalar has the White_Space property.
bool isWhitespaceCharacter(std::string_view character);

}  // namespace tolva::ReviewUI
