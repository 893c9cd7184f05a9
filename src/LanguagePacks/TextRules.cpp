#include "LanguagePacks/TextRules.hpp"

#include "TolvaCore/TextCase.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <unicode/unistr.h>

#include <algorithm>

namespace tolva::LanguagePacks {

using TolvaCore::Json;

namespace {

// Letters, marks and digits are what a comparison keeps of the words.
bool isAlphanumeric(char32_t scalar) {
  const auto group = TolvaCore::categoryGroup(scalar);
  return group == TolvaCore::CategoryGroup::letter || group == TolvaCore::CategoryGroup::mark ||
         group == TolvaCore::CategoryGroup::number;
}

// Space separators and the tab; line breaks are not among them, so they are
// dropped and the words around them join.
bool isSpace(char32_t scalar) {
  return scalar == U'\t' || TolvaCore::generalCategory(scalar) == TolvaCore::GeneralCategory::spaceSeparator;
}

}  // namespace

TextRules TextRules::forLanguage(const TolvaCore::LanguageCode& language) {
  if (language.rawValue == "he") return {true, {{0x0591, 0x05C7}}};
  if (language.rawValue == "ar") return {true, {{0x064B, 0x065F}, {0x0670, 0x0670}}};
  return {language.isRightToLeft(), {}};
}

std::string TextRules::normalized(std::string_view text) const {
  icu::UnicodeString result;
  bool pendingSpace = false;
  for (char32_t scalar : TolvaCore::unicodeScalars(TolvaCore::lowercased(text))) {
    if (std::ranges::any_of(strippedScalars, [&](const ScalarRange& range) { return range.contains(scalar); }))
      continue;
    if (isSpace(scalar)) {
      pendingSpace = !result.isEmpty();
    } else if (isAlphanumeric(scalar)) {
      if (pendingSpace) result.append(UChar32(' '));
      pendingSpace = false;
      result.append(static_cast<UChar32>(scalar));
    }
  }
  std::string utf8;
  result.toUTF8String(utf8);
  return utf8;
}

Json TextRules::toJson() const {
  Json ranges = Json::array();
  for (const auto& range : strippedScalars) ranges.push_back(Json::array({range.lower, range.upper}));
  Json json = Json::object();
  TolvaCore::put(json, "isRightToLeft", isRightToLeft);
  json["strippedScalars"] = std::move(ranges);
  return json;
}

TextRules TextRules::fromJson(const Json& json) {
  TextRules rules{TolvaCore::required<bool>(json, "isRightToLeft"), {}};
  for (const auto& bounds : TolvaCore::required<std::vector<std::vector<std::uint32_t>>>(json, "strippedScalars")) {
    if (bounds.size() != 2 || bounds[0] > bounds[1])
      throw TolvaCore::DecodingError(TolvaCore::DecodingError::Kind::dataCorrupted,
                                     "Range requires lowerBound <= upperBound");
    rules.strippedScalars.push_back({bounds[0], bounds[1]});
  }
  return rules;
}

}  // namespace tolva::LanguagePacks
