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

std::string fillPlaces(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string result;
  auto next = arguments.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const bool text = pattern.compare(at, 2, "%@") == 0;
    const bool number = !text && pattern.compare(at, 4, "%lld") == 0;
    if ((text || number) && next != arguments.end()) {
      result += *next++;
      at += text ? 2 : 4;
    } else {
      result += pattern[at++];
    }
  }
  return result;
}

}  // namespace tolva::TolvaCore
