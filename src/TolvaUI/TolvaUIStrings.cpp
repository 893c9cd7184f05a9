#include "TolvaUI/TolvaUIStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::TolvaUI {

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

std::string localizedNumber(std::string_view key, long long number, std::string_view language) {
  return TolvaCore::withNumber(localized(key, language), number);
}

}  // namespace tolva::TolvaUI
