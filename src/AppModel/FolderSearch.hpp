#pragma once
#include "AppModel/FolderFilter.hpp"
#include "AppModel/LibraryRows.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace tolva::AppModel {

// The folders the folder list shows, in order: those of the filter's kind
// whose shown name contains the search text, ignoring letter case but not
// accents. The search is trimmed of spaces and tabs only, so a search of
// spaces shows every folder of the filter.
std::vector<LibraryFolder> shownFolders(const std::vector<LibraryFolder>& folders, const FolderFilter& filter,
                                        std::string_view searchText);

// The folder in effect: the selected one while it exists (even when hidden),
// else the first shown folder, else none.
std::optional<TolvaCore::Uuid> currentFolderID(const std::vector<LibraryFolder>& folders,
                                               const std::optional<TolvaCore::Uuid>& selected,
                                               const FolderFilter& filter, std::string_view searchText);

}  // namespace tolva::AppModel
