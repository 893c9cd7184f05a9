#pragma once
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <string>

namespace tolva::LibraryUI {

// One folder of the library as its list and the batch import show it.
struct LibraryFolder {
  TolvaCore::Uuid id;
  // As the library shows it (a patient folder's code, perhaps); what the
  // search matches.
  std::string name;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  // A patient folder's kind of session; none for the other kinds.
  std::optional<TolvaCore::SessionType> sessionType;

  bool operator==(const LibraryFolder&) const = default;
};

}  // namespace tolva::LibraryUI
