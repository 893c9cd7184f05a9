#include "AppServices/NoteText.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextTrimming.hpp"

namespace tolva::AppServices {

std::string trimmedNote(const std::string& note, std::size_t limit) {
  const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(note);
  const auto characters = TolvaCore::graphemeClusters(trimmed);
  if (characters.size() <= limit) return std::string(trimmed);
  if (limit == 0) return {};
  const auto& last = characters[limit - 1];
  return std::string(trimmed.substr(0, static_cast<std::size_t>(last.data() + last.size() - trimmed.data())));
}

}  // namespace tolva::AppServices
