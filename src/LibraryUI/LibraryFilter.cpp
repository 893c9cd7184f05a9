#include "LibraryUI/LibraryFilter.hpp"

#include "LibraryUI/SearchFolding.hpp"

#include <algorithm>
#include <unordered_map>

namespace tolva::LibraryUI::LibraryFilter {

bool includes(const LibraryRecording& recording, const LibrarySection& section) {
  if (std::holds_alternative<LibrarySection::ToCheck>(section.value)) return recording.needsCheck();
  if (std::holds_alternative<LibrarySection::Transcribing>(section.value)) return recording.isInProgress();
  if (const auto* folder = std::get_if<LibrarySection::Folder>(&section.value))
    return recording.folderID == folder->id;
  return true;
}

bool matches(const LibraryRecording& recording, std::string_view search, const std::optional<std::string>& folderName) {
  const auto words = SearchFolding::words(search);
  if (words.empty()) return true;
  const auto haystack = SearchFolding::folded(recording.title + " " + folderName.value_or(""));
  return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
    return haystack.find(SearchFolding::folded(word)) != std::u16string::npos;
  });
}

std::vector<LibraryRecording> recordings(const std::vector<LibraryRecording>& all, const LibrarySection& section,
                                         std::string_view search, const std::vector<LibraryFolder>& folders) {
  std::unordered_map<TolvaCore::Uuid, std::string> names;
  for (const auto& folder : folders) names.try_emplace(folder.id, folder.name);
  std::vector<LibraryRecording> kept;
  for (const auto& recording : all) {
    if (!includes(recording, section)) continue;
    std::optional<std::string> folderName;
    if (recording.folderID)
      if (const auto found = names.find(*recording.folderID); found != names.end()) folderName = found->second;
    if (matches(recording, search, folderName)) kept.push_back(recording);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const LibraryRecording& a, const LibraryRecording& b) { return a.date > b.date; });
  return kept;
}

std::int64_t count(const std::vector<LibraryRecording>& all, const LibrarySection& section) {
  return std::count_if(all.begin(), all.end(),
                       [&](const LibraryRecording& recording) { return includes(recording, section); });
}

}  // namespace tolva::LibraryUI::LibraryFilter
