#include "Tolva/TolvaStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::Tolva {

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

std::string localized(std::string_view key, std::string_view value, std::string_view language) {
  auto text = localized(key, language);
  if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace tolva::Tolva
