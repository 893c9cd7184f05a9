#pragma once
#include "TolvaCore/Uuid.hpp"

#include <filesystem>

namespace tolva::AppServices {

// The one folder that holds everything the application stores for the user,
// and the fixed folders inside it. A plain value: only `standard`,
// `createFolders` and `resetScratch` touch the disk. Tests build one over a
// root of their own (`AppPaths{folder}`) and never touch the real one.
struct AppPaths {
  std::filesystem::path root;

  // "Tolva" inside the user's data folder ($XDG_DATA_HOME, else
  // ~/.local/share), which is created when missing; "Tolva" itself is not.
  // Throws std::runtime_error without a home folder and
  // std::filesystem::filesystem_error when the data folder cannot be made.
  static AppPaths standard();

  std::filesystem::path records() const { return root / "records"; }
  std::filesystem::path audio() const { return root / "audio"; }
  std::filesystem::path packs() const { return root / "packs"; }
  std::filesystem::path scratch() const { return root / "scratch"; }
  // Kept by others under the same root; `createFolders` and `resetScratch`
  // leave them alone: recordings being made or waiting to be stored, and the
  // diagnostics files.
  std::filesystem::path recordings() const { return root / "recordings"; }
  std::filesystem::path diagnostics() const { return root / "diagnostics"; }
  std::filesystem::path audioFolder(const TolvaCore::Uuid& session) const { return audio() / session.text(); }
  std::filesystem::path scratchFolder(const TolvaCore::Uuid& session) const { return scratch() / session.text(); }

  // Makes the root and the four fixed folders (0700). The first failure throws
  // std::filesystem::filesystem_error; folders made before it stay.
  void createFolders() const;

  // Empties the scratch folder by removing and making it again. Never throws:
  // later writes into scratch report their own failures.
  void resetScratch() const noexcept;

  bool operator==(const AppPaths&) const = default;
};

}  // namespace tolva::AppServices
