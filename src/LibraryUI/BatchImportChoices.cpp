#include "LibraryUI/BatchImportChoices.hpp"

#include <algorithm>

namespace tolva::LibraryUI::BatchImportChoices {

std::vector<std::optional<TolvaCore::Uuid>> folders(const BatchImport& batch) {
  std::vector<std::optional<TolvaCore::Uuid>> items;
  if (!batch.folderID()) items.push_back(std::nullopt);
  for (const auto& folder : batch.folders()) items.push_back(folder.id);
  return items;
}

std::vector<SpeakerChoice> speakers() {
  std::vector<SpeakerChoice> items{SpeakerChoice::detect()};
  for (std::int64_t n = 1; n <= BatchImport::maximumSpeakerCount; ++n) items.push_back(SpeakerChoice::count(n));
  return items;
}

std::vector<TolvaCore::LanguageCode> languages(const BatchImportRow& row,
                                               const std::vector<TolvaCore::LanguageCode>& offered) {
  std::vector<TolvaCore::LanguageCode> items;
  if (std::find(offered.begin(), offered.end(), row.language) == offered.end()) items.push_back(row.language);
  items.insert(items.end(), offered.begin(), offered.end());
  return items;
}

}  // namespace tolva::LibraryUI::BatchImportChoices
