#include "TouchReview/SegmentDraft.hpp"

#include "ReviewUI/Characters.hpp"
#include "TolvaCore/GraphemeClusters.hpp"

namespace tolva::TouchReview {

namespace {

std::string trimmed(const std::string& text) {
  const auto characters = TolvaCore::graphemeClusters(text);
  std::size_t first = 0, last = characters.size();
  while (first < last && ReviewUI::isWhitespaceCharacter(characters[first])) ++first;
  while (last > first && ReviewUI::isWhitespaceCharacter(characters[last - 1])) --last;
  if (first == last) return {};
  const auto begin = characters[first].data() - text.data();
  const auto end = characters[last - 1].data() + characters[last - 1].size() - text.data();
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace

std::vector<ReviewUI::SegmentEdit> SegmentDraft::edits(const ReviewUI::ReviewSegment& segment) const {
  using Edit = ReviewUI::SegmentEdit;
  std::vector<Edit> result;
  if (auto newText = trimmed(text); newText != segment.text) result.push_back({Edit::SetText{segment.id, std::move(newText)}});
  if (speaker != segment.speaker) result.push_back({Edit::SetSpeaker{segment.id, speaker}});
  if (isChecked != segment.isChecked) result.push_back({Edit::SetChecked{segment.id, isChecked}});
  return result;
}

}  // namespace tolva::TouchReview
