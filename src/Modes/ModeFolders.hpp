#pragma once
// Which folder kinds and recording modes go together. Pure functions; safe
// from any thread.
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <vector>

namespace tolva::Modes::ModeFolders {

// The kinds of folder that can hold a recording of `mode`, in the order
// offered; `includingGeneral` adds the general folder to meetings and
// lectures (a session belongs in a patient folder only).
std::vector<TolvaCore::FolderKind> folderKinds(TolvaCore::RecordingMode mode, bool includingGeneral);

// The recording modes offered inside a folder of `kind`, in the order offered.
std::vector<TolvaCore::RecordingMode> modes(TolvaCore::FolderKind kind);

}  // namespace tolva::Modes::ModeFolders
