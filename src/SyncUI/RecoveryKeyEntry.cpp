#include "SyncUI/RecoveryKeyEntry.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextCase.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

namespace tolva::SyncUI {

namespace {

// A character's kind is that of its first code point.
bool isDropped(std::string_view character) {
  const auto scalars = TolvaCore::unicodeScalars(character);
  if (scalars.empty()) return true;
  const char32_t first = scalars.front();
  if (TolvaCore::isWhiteSpace(first)) return true;
  const auto group = TolvaCore::categoryGroup(first);
  return group == TolvaCore::CategoryGroup::punctuation || group == TolvaCore::CategoryGroup::symbol;
}

}  // namespace

void RecoveryKeyEntry::setText(std::string_view text) {
  const auto upper = TolvaCore::uppercased(text);
  characters_.clear();
  for (const auto character : TolvaCore::graphemeClusters(upper)) {
    if (isDropped(character)) continue;
    if (static_cast<int>(characters_.size()) == entryLimit) break;
    characters_.emplace_back(character);
  }
}

std::string RecoveryKeyEntry::text() const {
  std::string text;
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    if (i > 0 && i % 4 == 0) text += '-';
    text += characters_[i];
  }
  return text;
}

std::optional<RecoveryKeyEntry::Problem> RecoveryKeyEntry::problem() const {
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    const auto& character = characters_[i];
    if (character.size() != 1 || alphabet.find(character[0]) == std::string_view::npos)
      return Problem{Problem::Kind::notInAnyKey, 0, static_cast<int>(i) + 1, character};
  }
  const int count = static_cast<int>(characters_.size());
  if (count != keyLength) return Problem{Problem::Kind::wrongLength, count, 0, {}};
  return std::nullopt;
}

std::optional<RecoveryKeyEntry::Problem> RecoveryKeyEntry::problemWhileTyping() const {
  auto found = problem();
  if (found && found->kind == Problem::Kind::wrongLength && found->count <= keyLength) return std::nullopt;
  return found;
}

std::optional<std::string> RecoveryKeyEntry::completeKey() const {
  if (problem()) return std::nullopt;
  std::string key;
  for (const auto& character : characters_) key += character;
  return key;
}

}  // namespace tolva::SyncUI
