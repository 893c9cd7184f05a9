#include "MacShell/MacShellStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::MacShell {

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

}  // namespace tolva::MacShell
