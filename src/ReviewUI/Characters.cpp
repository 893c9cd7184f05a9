#include "ReviewUI/Characters.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

namespace tolva::ReviewUI {

std::vector<std::string_view> characters(std::string_view text) { return TolvaCore::graphemeClusters(text); }

std::size_t characterCount(std::string_view text) { return TolvaCore::graphemeCount(text); }

bool isWhitespaceCharacter(std::string_view character) {
  const auto scalars = TolvaCore::unicodeScalars(character);
  return !scalars.empty() && TolvaCore::isWhiteSpace(scalars.front());
}

}  // namespace tolva::ReviewUI
