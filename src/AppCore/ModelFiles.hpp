#pragma once
#include "LanguagePacks/PackLibrary.hpp"

#include <filesystem>
#include <memory>

namespace tolva::AppCore {

// Where speech models live: the pack library and the folder of the model
// files shared by every pack (speech detection, speaker separation).
struct ModelFiles {
  std::shared_ptr<LanguagePacks::PackLibrary> packs;
  std::filesystem::path sharedDirectory;
};

}  // namespace tolva::AppCore
