#include "Merge/WordText.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextCase.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace tolva::Merge {

namespace {

constexpr std::array<char32_t, 10> sentenceEnds = {U'.', U'?', U'!', U'\u2026', U'\u061F',
                                                   U'\u06D4', U'\u05C3', U'\u3002', U'\uFF01', U'\uFF1F'};
constexpr std::array<char32_t, 10> closingMarks = {U'"', U'\'', U'\u201D', U'\u2019', U')',
                                                   U']', U'}', U'\u00BB', U'\u05F4', U'\u05F3'};
constexpr std::array<char32_t, 11> clauseMarks = {U',', U';', U':', U'\u060C', U'\u061B', U'\u3001',
                                                  U'\uFF0C', U'\uFF1B', U'\uFF1A', U'\u2013', U'\u2014'};

template <std::size_t N>
bool isOneOf(const std::u32string& character, const std::array<char32_t, N>& set) {
  return character.size() == 1 && std::find(set.begin(), set.end(), character[0]) != set.end();
}

// The last character that decides how the word ends, as its scalars; empty
// when there is none.
std::u32string decidingCharacter(std::string_view text) {
  const auto characters = TolvaCore::graphemeClusters(text);
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
    const auto scalars = TolvaCore::unicodeScalars(*it);
    if (scalars.empty() || TolvaCore::isWhiteSpace(scalars[0]) || isOneOf(scalars, closingMarks)) continue;
    return scalars;
  }
  return {};
}

}  // namespace

std::string wordKey(std::string_view text) {
  std::u32string kept;
  for (char32_t scalar : TolvaCore::unicodeScalars(TolvaCore::lowercased(text))) {
    const auto group = TolvaCore::categoryGroup(scalar);
    if (group == TolvaCore::CategoryGroup::letter || group == TolvaCore::CategoryGroup::number) kept.push_back(scalar);
  }
  std::string key;
  icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(kept.data()), static_cast<int32_t>(kept.size()))
      .toUTF8String(key);
  return key;
}

bool endsSentence(std::string_view text) { return isOneOf(decidingCharacter(text), sentenceEnds); }

bool endsClause(std::string_view text) {
  const auto character = decidingCharacter(text);
  return isOneOf(character, clauseMarks) || isOneOf(character, sentenceEnds);
}

}  // namespace tolva::Merge
