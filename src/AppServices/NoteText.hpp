#pragma once
#include <cstddef>
#include <string>

namespace tolva::AppServices {

// The user's note as a report carries it: white space and line breaks off
// both ends, then at most `limit` user-perceived characters (grapheme
// clusters), so a multi-byte character is never cut in half.
std::string trimmedNote(const std::string& note, std::size_t limit);

}  // namespace tolva::AppServices
