#pragma once
#include <string>
#include <string_view>

namespace tolva::Merge {

// The comparison key of a word: lower-cased, letters and numbers only, so
// "Hello," and "hello" match across chunks and tracks.
std::string wordKey(std::string_view text);

// Whether the last character that is neither white space nor a closing quote
// or bracket ends a sentence (. ? ! … and their Arabic, Hebrew and CJK forms).
bool endsSentence(std::string_view text);

// The same for a clause: a sentence end, or a comma, semicolon, colon or dash.
bool endsClause(std::string_view text);

}  // namespace tolva::Merge
