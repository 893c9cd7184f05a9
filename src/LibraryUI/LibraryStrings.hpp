#pragma once
#include <string>
#include <string_view>

namespace tolva::LibraryUI {

// The library screens' texts, looked up by key. The keys are the English
// texts, so English needs no table; an unknown language or key gives the
// English text. `language` is a language code ("en", "de-CH").
std::string localized(std::string_view key, std::string_view language = "en");

}  // namespace tolva::LibraryUI
