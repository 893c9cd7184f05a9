#pragma once
// Text as the review model counts it: user-perceived characters.
#include <string>
#include <string_view>
#include <vector>

namespace tolva::ReviewUI {

std::vector<std::string_view> characters(std::string_view text);
std::size_t characterCount(std::string_view text);
// A character whose first scalar has the White_Space property.
bool isWhitespaceCharacter(std::string_view character);

}  // namespace tolva::ReviewUI
