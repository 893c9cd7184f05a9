#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// Each UI module's translations: language code to (English text to translated text).
using Translations = std::map<std::string_view, std::map<std::string_view, std::string_view>>;

// The text for `key` in `language` ("de", "de-CH" and "de_CH" all read the "de"
// table). English is the keys themselves, so a missing table or entry gives the key.
std::string lookUpText(const Translations& translations, std::string_view key, std::string_view language);

// `text` with its first "%lld" replaced by `number`; unchanged without one.
std::string withNumber(std::string text, long long number);

// `pattern` with its "%@" and "%lld" places filled in order with `arguments`;
// places past the last argument stay as they are.
std::string fillPlaces(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tolva::TolvaCore
