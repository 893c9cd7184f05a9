#pragma once
#include <stdexcept>
#include <string>

namespace tolva::LanguagePacks {

// Failures of the pack library and of pack manifests. Carries no text for the
// user; the screens word each case.
struct PackError : std::runtime_error {
  enum class Case {
    // The pack cannot be obtained: not yet available, an unusable identifier,
    // or a manifest that fails validation.
    unavailable,
    // The operation needs an installed pack and there is no valid receipt.
    notInstalled,
    // The downloader failed; `description` is its error's text.
    downloadFailed,
    // The downloader returned without error but left the model folder empty.
    incomplete,
  };

  Case kind;
  std::string description;

  static PackError unavailable() { return PackError(Case::unavailable, {}); }
  static PackError notInstalled() { return PackError(Case::notInstalled, {}); }
  static PackError downloadFailed(std::string description) {
    return PackError(Case::downloadFailed, std::move(description));
  }
  static PackError incomplete() { return PackError(Case::incomplete, {}); }

  bool operator==(const PackError& other) const { return kind == other.kind && description == other.description; }

 private:
  PackError(Case kind, std::string description);
};

}  // namespace tolva::LanguagePacks
