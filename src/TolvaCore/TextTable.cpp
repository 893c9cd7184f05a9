#include "TolvaCore/TextTable.hpp"

namespace tolva::TolvaCore {

std::string lookUpText(const Translations& translations, std::string_view key, std::string_view language) {
  const auto code = language.substr(0, language.find_first_of("-_"));
  if (const auto table = translations.find(code); table != translations.end())
    if (const auto text = table->second.find(key); text != table->second.end()) return std::string(text->second);
  return std::string(key);
}

std::string withNumber(std::string text, long long number) {
  if (const auto at = text.find("%lld"); at != std::string::npos) text.replace(at, 4, std::to_string(number));
  return text;
}

}  // namespace tolva::TolvaCore
