#include "AppModel/LibraryRows.hpp"

#include "TolvaCore/GraphemeClusters.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

namespace tolva::AppModel {

namespace {

bool isWhiteSpace(std::string_view cluster) {
  UChar32 character = 0;
  std::int32_t offset = 0;
  U8_NEXT(cluster.data(), offset, static_cast<std::int32_t>(cluster.size()), character);
  return character >= 0 && u_isUWhiteSpace(character);
}

std::string dottedJoin(const std::vector<std::string_view>& pieces) {
  std::string joined;
  for (const auto& piece : pieces) {
    if (!joined.empty()) joined += ' ';
    joined.append(piece);
    joined += '.';
  }
  return joined;
}

// Spaces and tabs off both ends; line breaks stay.
std::string_view trimSpacesAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string dottedInitials(std::string_view text) {
  std::vector<std::string_view> initials;
  bool inWord = false;
  for (const auto cluster : TolvaCore::graphemeClusters(text)) {
    if (isWhiteSpace(cluster)) {
      inWord = false;
    } else if (!inWord) {
      initials.push_back(cluster);
      inWord = true;
    }
  }
  return dottedJoin(initials);
}

std::string folderShownName(const Records::Folder& folder, SettingsUI::NameDisplay display) {
  if (display == SettingsUI::NameDisplay::fullNames || folder.kind != TolvaCore::FolderKind::patient)
    return folder.name;
  const auto code = trimSpacesAndTabs(folder.displayCode);
  if (code.empty()) return dottedInitials(folder.name);
  return dottedJoin(TolvaCore::graphemeClusters(code));
}

LibraryFolder LibraryFolder::of(const Records::FolderSummary& summary, SettingsUI::NameDisplay display) {
  const auto& folder = summary.folder;
  return {folder.id, folder.kind, folder.displayCode, folderShownName(folder, display), summary.latestSessionDate};
}

std::optional<std::string> shownTitle(const std::string& title) {
  if (title.find_first_not_of(" \t\n\r\v\f") == std::string::npos) return std::nullopt;
  return title;
}

}  // namespace tolva::AppModel
