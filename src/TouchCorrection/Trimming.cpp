#include "TouchCorrection/Trimming.hpp"

#include "ReviewUI/Characters.hpp"
#include "TolvaCore/GraphemeClusters.hpp"

namespace tolva::TouchCorrection {

std::string trimmed(std::string_view text) {
  const auto characters = TolvaCore::graphemeClusters(text);
  std::size_t first = 0, last = characters.size();
  while (first < last && ReviewUI::isWhitespaceCharacter(characters[first])) ++first;
  while (last > first && ReviewUI::isWhitespaceCharacter(characters[last - 1])) --last;
  if (first == last) return {};
  const auto begin = characters[first].data();
  const auto end = characters[last - 1].data() + characters[last - 1].size();
  return std::string(begin, end);
}

}  // namespace tolva::TouchCorrection
