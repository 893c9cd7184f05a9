#include "LibraryUI/LibraryStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::LibraryUI {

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

}  // namespace tolva::LibraryUI
