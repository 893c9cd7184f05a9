#include "TranscriptView/WordPiece.hpp"

#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <numeric>

namespace tolva::TranscriptView {

namespace {

using ReviewUI::SpokenWord;

// Gives each piece the place of its text in `text`, each search starting
// after the last match; the first piece not found ends the search.
void placeOffsets(std::vector<WordPiece>& pieces, const std::string& text) {
  std::size_t from = 0;
  for (auto& piece : pieces) {
    const auto found = text.find(piece.text, from);
    if (found == std::string::npos) return;
    piece.startOffset = static_cast<std::int64_t>(TolvaCore::graphemeCount(std::string_view(text).substr(0, found)));
    from = found + piece.text.size();
  }
}

}  // namespace

std::vector<WordPiece> WordPiece::pieces(const ReviewUI::ReviewSegment& segment) {
  std::string joined;
  std::vector<bool> uncertain;
  for (const auto& run : segment.runs) {
    joined += run.text;
    uncertain.insert(uncertain.end(), TolvaCore::graphemeCount(run.text), run.isUncertain);
  }
  const auto characters = TolvaCore::graphemeClusters(joined);
  const auto count = static_cast<std::int64_t>(characters.size());

  const auto covered = std::accumulate(segment.spokenWords.begin(), segment.spokenWords.end(), std::int64_t{0},
                                       [](std::int64_t sum, const SpokenWord& word) { return sum + word.length; });
  const auto words = covered == count
                         ? segment.spokenWords
                         : SpokenWord::estimated(joined, segment.startSeconds, segment.endSeconds);

  std::vector<WordPiece> made;
  std::int64_t start = 0;
  for (const auto& word : words) {
    const auto end = std::min(start + word.length, count);
    if (start >= end) break;
    std::string text;
    for (auto i = start; i < end; ++i) text += characters[static_cast<std::size_t>(i)];
    const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(text);
    if (!trimmed.empty()) {
      const auto first = uncertain.begin() + std::min<std::int64_t>(start, std::ssize(uncertain));
      const auto last = uncertain.begin() + std::min<std::int64_t>(end, std::ssize(uncertain));
      made.push_back({std::string(trimmed), word.startSeconds, std::find(first, last, true) != last, 0});
    }
    start = end;
  }
  placeOffsets(made, segment.text);
  return made;
}

}  // namespace tolva::TranscriptView
