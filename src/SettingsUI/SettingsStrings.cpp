#include "SettingsUI/SettingsStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::SettingsUI {

namespace {

// No translations yet: every text reads in English.
const TolvaCore::Translations& translations() {
  static const TolvaCore::Translations tables;
  return tables;
}

}  // namespace

std::string localized(std::string_view key, std::string_view language) {
  return TolvaCore::lookUpText(translations(), key, language);
}

std::string localizedFormat(std::string_view key, std::initializer_list<std::string_view> arguments,
                            std::string_view language) {
  return TolvaCore::fillPlaces(localized(key, language), arguments);
}

std::string localizedNumber(std::string_view key, long long number, std::string_view language) {
  const auto digits = std::to_string(number);
  return localizedFormat(key, {digits}, language);
}

std::string joinedText(const std::vector<std::string>& sentences, std::string_view language) {
  if (sentences.empty()) return {};
  auto result = localized(sentences.front(), language);
  for (std::size_t i = 1; i < sentences.size(); ++i) {
    const auto next = localized(sentences[i], language);
    result = localizedFormat("%@ %@", {result, next}, language);
  }
  return result;
}

}  // namespace tolva::SettingsUI
