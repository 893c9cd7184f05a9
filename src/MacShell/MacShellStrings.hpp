#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolva::MacShell {

// The product name, never translated.
inline constexpr std::string_view productName = "Tolva";

// The shell's texts, looked up by key. The keys are the English texts, so
// English needs no table; a translation adds a table for its language. An
// unknown language or key gives the English text.
std::string localized(std::string_view key, std::string_view language = "en");

// The key with its "%@" and "%lld" places filled in order with `arguments`.
std::string localizedFormat(std::string_view key, std::initializer_list<std::string_view> arguments,
                            std::string_view language = "en");

}  // namespace tolva::MacShell
