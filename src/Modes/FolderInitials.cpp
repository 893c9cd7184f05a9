#include "Modes/FolderInitials.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextCase.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

namespace tolva::Modes {

namespace {

// A character is white space when its first scalar is.
bool isWhiteSpace(std::string_view character) {
  const auto scalars = TolvaCore::unicodeScalars(character);
  return !scalars.empty() && TolvaCore::isWhiteSpace(scalars.front());
}

}  // namespace

std::string folderInitials(std::string_view name) {
  std::string initials;
  int taken = 0;
  bool inWord = false;
  for (const auto character : TolvaCore::graphemeClusters(name)) {
    if (isWhiteSpace(character)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      initials += character;
      if (++taken == 2) break;
    }
  }
  return TolvaCore::uppercased(initials);
}

}  // namespace tolva::Modes
