#include "MacShell/ImportStrip.hpp"

#include "MacShell/MacShellStrings.hpp"

#include <algorithm>

namespace tolva::MacShell {

ImportStrip importStrip(int done, int total, const std::string& language) {
  const auto current = std::to_string(done + 1);
  const auto count = std::to_string(total);
  return {localizedFormat("Copying %lld of %lld into the library", {current, count}, language), done,
          std::max(total, 1)};
}

}  // namespace tolva::MacShell
