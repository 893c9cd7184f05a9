#pragma once
#include "AudioImport/ImportedFileInfo.hpp"
#include "TolvaCore/Uuid.hpp"

#include <filesystem>
#include <optional>

namespace tolva::AppModel {

// A picked file on its way to the import screen; each draft has its own id,
// so two drafts of the same file differ.
struct ImportDraft {
  TolvaCore::Uuid id;
  std::filesystem::path url;
  AudioImport::ImportedFileInfo info;
  std::optional<TolvaCore::Uuid> folderID;

  bool operator==(const ImportDraft&) const = default;
};

}  // namespace tolva::AppModel
