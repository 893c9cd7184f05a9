#pragma once
// Case mapping of UTF-8 text. Safe from any thread.
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// Full Unicode upper-casing, the same in every language setting: one
// character may become several ("ß" gives "SS", "ŉ" gives "ʼN").
std::string uppercased(std::string_view text);

// Full Unicode lower-casing in the root locale, so no Turkish dotless i or
// other language-specific rule.
std::string lowercased(std::string_view text);

}  // namespace tolva::TolvaCore
