#pragma once
#include <string>

namespace tolva::AudioImport {

// The plain name of a sound codec and whether it loses information.
struct CodecName {
  std::string name;
  bool isLossy = true;

  bool operator==(const CodecName&) const = default;
};

}  // namespace tolva::AudioImport
