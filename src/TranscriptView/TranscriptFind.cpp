#include "TranscriptView/TranscriptFind.hpp"

#include "LibraryUI/SearchFolding.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>

namespace tolva::TranscriptView {

TranscriptFind TranscriptFind::of(const std::vector<ReviewUI::ReviewSegment>& segments, std::string_view findText) {
  TranscriptFind found;
  const auto query = LibraryUI::SearchFolding::folded(TolvaCore::trimmingWhitespace(findText));
  if (query.empty()) return found;
  for (const auto& segment : segments) {
    if (LibraryUI::SearchFolding::folded(segment.text).find(query) == std::u16string::npos) continue;
    found.matches.push_back(segment.id);
    found.matchSet.insert(segment.id);
  }
  return found;
}

std::int64_t TranscriptFind::moved(std::int64_t foundIndex, int step) const {
  const auto count = std::ssize(matches);
  if (count == 0) return foundIndex;
  return ((foundIndex + step) % count + count) % count;
}

std::optional<TolvaCore::Uuid> TranscriptFind::selected(std::int64_t foundIndex) const {
  if (foundIndex < 0 || foundIndex >= std::ssize(matches)) return std::nullopt;
  return matches[static_cast<std::size_t>(foundIndex)];
}

std::optional<std::string> TranscriptFind::counter(std::string_view findText, std::int64_t foundIndex) const {
  if (findText.empty()) return std::nullopt;
  const auto count = std::ssize(matches);
  if (count == 0) return ReviewUI::localized("No matches");
  return std::to_string(std::min(count, foundIndex + 1)) + ReviewUI::localized(" of ") + std::to_string(count);
}

}  // namespace tolva::TranscriptView
