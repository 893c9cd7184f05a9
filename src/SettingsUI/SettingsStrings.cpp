#include "SettingsUI/SettingsStrings.hpp"

#include <map>

namespace tolva::SettingsUI {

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

std::string localizedFormat(std::string_view key, std::initializer_list<std::string_view> arguments,
                            std::string_view language) {
  const auto pattern = localized(key, language);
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
