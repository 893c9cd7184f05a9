#pragma once
#include "TolvaCore/Uuid.hpp"

#include <string>
#include <string_view>
#include <vector>

// The plain text a dragged recording carries, and reading it back on a
// folder. Pure functions; safe from any thread.
namespace tolva::LibraryWindow::RecordingDrag {

inline constexpr std::string_view prefix = "tolva-recording:";

// "tolva-recording:" and the id in upper case, nothing after it.
std::string payload(const TolvaCore::Uuid& recording);

// The recordings named by the dropped texts, in their order: a text counts
// when it starts with the prefix exactly and the rest is a whole hyphenated
// UUID (either letter case); every other text is skipped.
std::vector<TolvaCore::Uuid> recordings(const std::vector<std::string>& texts);

}  // namespace tolva::LibraryWindow::RecordingDrag
