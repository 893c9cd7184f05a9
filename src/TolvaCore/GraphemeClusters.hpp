#pragma once
// User-perceived characters (extended grapheme clusters) of UTF-8 text, as
// ICU finds them: a letter with its combining marks, a flag, an emoji with
// its modifiers and joiners, and CR LF each count as one. Counts and offsets
// of characters that a user sees are counted in these. Safe from any thread.
#include <cstddef>
#include <string_view>
#include <vector>

namespace tolva::TolvaCore {

// The characters of `text`, in order, as views into `text`; empty for empty text.
std::vector<std::string_view> graphemeClusters(std::string_view text);

std::size_t graphemeCount(std::string_view text);

}  // namespace tolva::TolvaCore
