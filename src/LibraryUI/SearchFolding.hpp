#pragma once
#include <string>
#include <string_view>
#include <vector>

// Text compared the way the library search compares it. Safe from any thread.
namespace tolva::LibraryUI::SearchFolding {

// `text` case-folded, decomposed and without its combining marks, so that
// "É", "é", "e" + U+0301 and "e" all fold to "e".
std::u16string folded(std::string_view text);

// The pieces of `text` between characters of the Unicode White_Space
// property, empty pieces dropped.
std::vector<std::string> words(std::string_view text);

}  // namespace tolva::LibraryUI::SearchFolding
