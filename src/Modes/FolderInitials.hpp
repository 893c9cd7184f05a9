#pragma once
#include <string>
#include <string_view>

namespace tolva::Modes {

// Up to two initials of a name, upper-cased: the first user-perceived
// character of each of the first two words, words split at any white space
// (line breaks included). Upper-casing is full and the same in every
// language, so an initial may grow ("ß" gives "SS"). Empty for a name
// without words.
std::string folderInitials(std::string_view name);

}  // namespace tolva::Modes
