#include "TouchCorrection/SplitOffset.hpp"

#include "TolvaCore/GraphemeClusters.hpp"

namespace tolva::TouchCorrection {

namespace {

// Scalars from four UTF-8 bytes on take two UTF-16 units.
std::int64_t utf16Length(std::string_view text) {
  std::int64_t units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

std::optional<std::int64_t> splitOffset(std::string_view text, const std::optional<std::vector<SelectedRange>>& selection) {
  if (!selection || selection->size() != 1) return std::nullopt;
  const auto position = selection->front().start;
  if (position < 0 || position > utf16Length(text)) return std::nullopt;
  const auto characters = TolvaCore::graphemeClusters(text);
  std::int64_t count = 0, units = 0;
  for (const auto character : characters) {
    units += utf16Length(character);
    if (units > position) break;
    ++count;
  }
  if (count < 1 || count >= static_cast<std::int64_t>(characters.size())) return std::nullopt;
  return count;
}

}  // namespace tolva::TouchCorrection
