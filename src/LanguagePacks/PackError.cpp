#include "LanguagePacks/PackError.hpp"

namespace tolva::LanguagePacks {

static std::string caseName(PackError::Case kind) {
  switch (kind) {
    case PackError::Case::unavailable: return "unavailable";
    case PackError::Case::notInstalled: return "notInstalled";
    case PackError::Case::downloadFailed: return "downloadFailed";
    case PackError::Case::incomplete: return "incomplete";
  }
  return "unknown";
}

PackError::PackError(Case kind, std::string description)
    : std::runtime_error(description.empty() ? "pack " + caseName(kind)
                                             : "pack " + caseName(kind) + ": " + description),
      kind(kind),
      description(std::move(description)) {}

}  // namespace tolva::LanguagePacks
