#include "TolvaUI/TolvaUIStrings.hpp"

#include <map>

namespace tolva::TolvaUI {

namespace {

using Table = std::map<std::string_view, std::string_view>;

// Translations by language; English is the keys themselves.
const std::map<std::string_view, Table>& translations() {
  static const std::map<std::string_view, Table> tables;
  return tables;
}

}  // namespace

std::string localized(std::string_view key, std::string_view language) {
  const auto code = language.substr(0, language.find_first_of("-_"));
  const auto& tables = translations();
  if (const auto table = tables.find(code); table != tables.end())
    if (const auto text = table->second.find(key); text != table->second.end()) return std::string(text->second);
  return std::string(key);
}

}  // namespace tolva::TolvaUI
