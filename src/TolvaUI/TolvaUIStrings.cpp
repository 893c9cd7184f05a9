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

std::string localizedNumber(std::string_view key, long long number, std::string_view language) {
  auto text = localized(key, language);
  if (const auto at = text.find("%lld"); at != std::string::npos) text.replace(at, 4, std::to_string(number));
  return text;
}

}  // namespace tolva::TolvaUI
