#include "ReviewUI/Characters.hpp"

#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

namespace tolva::ReviewUI {

bool isWhitespaceCharacter(std::string_view character) {
  const auto scalars = TolvaCore::unicodeScalars(character);
  return !scalars.empty() && TolvaCore::isWhiteSpace(scalars.front());
}

}  // namespace tolva::ReviewUI
