#include "AppModel/FolderSearch.hpp"

#include "TolvaCore/TextCase.hpp"

#include <algorithm>

namespace tolva::AppModel {

std::vector<LibraryFolder> shownFolders(const std::vector<LibraryFolder>& folders, const FolderFilter& filter,
                                        std::string_view searchText) {
  const auto first = searchText.find_first_not_of(" \t");
  const auto search = first == std::string_view::npos
                          ? std::string()
                          : TolvaCore::lowercased(searchText.substr(first, searchText.find_last_not_of(" \t") - first + 1));
  std::vector<LibraryFolder> shown;
  for (const auto& folder : folders) {
    if (filter.kind && *filter.kind != folder.kind) continue;
    if (!search.empty() && TolvaCore::lowercased(folder.name).find(search) == std::string::npos) continue;
    shown.push_back(folder);
  }
  return shown;
}

std::optional<TolvaCore::Uuid> currentFolderID(const std::vector<LibraryFolder>& folders,
                                               const std::optional<TolvaCore::Uuid>& selected,
                                               const FolderFilter& filter, std::string_view searchText) {
  if (selected && std::any_of(folders.begin(), folders.end(), [&](const auto& folder) { return folder.id == *selected; }))
    return selected;
  const auto shown = shownFolders(folders, filter, searchText);
  if (shown.empty()) return std::nullopt;
  return shown.front().id;
}

}  // namespace tolva::AppModel
