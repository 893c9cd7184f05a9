#pragma once
// The strip along the main window's bottom edge while imported files are
// copied into the library.
#include <string>

namespace tolva::MacShell {

struct ImportStrip {
  std::string text;  // counts the file being copied, from 1
  int value = 0;
  int total = 1;     // never 0, so the bar is drawn
  bool operator==(const ImportStrip&) const = default;
};

ImportStrip importStrip(int done, int total, const std::string& language = "en");

}  // namespace tolva::MacShell
