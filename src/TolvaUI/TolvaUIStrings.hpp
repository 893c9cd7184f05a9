#pragma once
#include <string>
#include <string_view>

namespace tolva::TolvaUI {

// The design system's texts, looked up by key. The keys are the English
// texts, so English needs no table; a translation adds a table for its
// language. An unknown language or key gives the English text.
std::string localized(std::string_view key, std::string_view language = "en");

// The key with "%lld" replaced by the number, as the numbered texts use.
std::string localizedNumber(std::string_view key, long long number, std::string_view language = "en");

}  // namespace tolva::TolvaUI
