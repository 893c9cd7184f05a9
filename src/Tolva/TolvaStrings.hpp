#pragma once
#include <string>
#include <string_view>

namespace tolva::Tolva {

// The product name, shown untranslated (the main window's title).
inline constexpr std::string_view productName = "Tolva";

// The desktop application's texts, looked up by key. The keys are the
// English texts, so English needs no table; a translation adds a table for
// its language. An unknown language or key gives the English text.
std::string localized(std::string_view key, std::string_view language = "en");

// The key with "%@" replaced by `value`.
std::string localized(std::string_view key, std::string_view value, std::string_view language);

}  // namespace tolva::Tolva
