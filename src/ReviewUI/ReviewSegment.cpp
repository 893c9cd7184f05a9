#include "ReviewUI/ReviewSegment.hpp"

#include "ReviewUI/Characters.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/Timeline.hpp"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace tolva::ReviewUI {

std::vector<SpokenWord> SpokenWord::words(const std::vector<TolvaCore::RecognizedWord>& recognised) {
  std::vector<SpokenWord> result;
  result.reserve(recognised.size());
  for (const auto& w : recognised)
    result.push_back({TolvaCore::Timeline::secondsFromTicks(w.range.start),
                      static_cast<std::int64_t>(TolvaCore::graphemeCount(w.text))});
  return result;
}

std::vector<SpokenWord> SpokenWord::estimated(const std::string& text, double startSeconds, double endSeconds) {
  std::vector<std::int64_t> pieces;
  std::int64_t open = 0;
  bool openHasWord = false, previousWasSpace = true;
  for (const auto character : TolvaCore::graphemeClusters(text)) {
    const bool space = isWhitespaceCharacter(character);
    if (space && !previousWasSpace) {
      pieces.push_back(open);
      open = 0;
      openHasWord = false;
    }
    ++open;
    openHasWord |= !space;
    previousWasSpace = space;
  }
  if (open > 0) {
    if (openHasWord || pieces.empty())
      pieces.push_back(open);
    else
      pieces.back() += open;
  }
  std::vector<SpokenWord> words;
  if (pieces.empty()) return words;
  double total = 0;
  for (auto length : pieces) total += static_cast<double>(length);
  const double difference = endSeconds - startSeconds;
  const double span = std::isnan(difference) || difference < 0 ? 0 : difference;
  double before = 0;
  for (auto length : pieces) {
    words.push_back({startSeconds + span * (before / total), length});
    before += static_cast<double>(length);
  }
  return words;
}

std::string ReviewSegment::displayedText() const {
  std::string joined;
  for (const auto& run : runs) joined += run.text;
  return joined;
}

std::optional<std::size_t> ReviewSegment::wordIndex(double seconds) const {
  std::size_t lo = 0, hi = spokenWords.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    // A NaN position orders before every word.
    if (spokenWords[mid].startSeconds > seconds || std::isnan(seconds)) hi = mid;
    else lo = mid + 1;
  }
  if (lo == 0) return std::nullopt;
  return lo - 1;
}

std::optional<std::pair<std::int64_t, std::int64_t>> ReviewSegment::characterRange(std::int64_t word) const {
  if (word < 0 || word >= static_cast<std::int64_t>(spokenWords.size())) return std::nullopt;
  const auto text = displayedText();
  const auto chars = TolvaCore::graphemeClusters(text);
  const auto count = static_cast<std::int64_t>(chars.size());
  std::int64_t start = 0;
  for (std::int64_t i = 0; i < word; ++i) start += spokenWords[static_cast<std::size_t>(i)].length;
  std::int64_t end = std::min(start + spokenWords[static_cast<std::size_t>(word)].length, count);
  if (start > end) return std::nullopt;
  while (start < end && isWhitespaceCharacter(chars[static_cast<std::size_t>(start)])) ++start;
  if (start == end) return std::nullopt;
  while (end > start && isWhitespaceCharacter(chars[static_cast<std::size_t>(end - 1)])) --end;
  return std::pair{start, end};
}

std::optional<std::size_t> ReviewSegment::wordIndexAtTextOffset(std::int64_t utf16Offset) const {
  if (spokenWords.empty() || utf16Offset < 0) return std::nullopt;
  const auto text = displayedText();
  const auto utf16 = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const auto cut = static_cast<int32_t>(std::min<std::int64_t>(utf16Offset, utf16.length()));
  std::string prefix;
  // A lone surrogate left at the cut becomes one replacement character.
  icu::UnicodeString(utf16, 0, cut).toUTF8String(prefix);
  const auto c = static_cast<std::int64_t>(TolvaCore::graphemeCount(prefix));
  std::int64_t end = 0;
  for (std::size_t i = 0; i < spokenWords.size(); ++i) {
    end += spokenWords[i].length;
    if (c < end) return i;
  }
  return spokenWords.size() - 1;
}

std::vector<std::string> ReviewSegment::uncertainTexts() const {
  std::vector<std::string> texts;
  for (const auto& run : runs)
    if (run.isUncertain) texts.push_back(run.text);
  return texts;
}

bool ReviewSegment::hasConcerns() const {
  return !flags.empty() || std::any_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.isUncertain; });
}

bool ReviewSegment::isCorrected() const {
  return TolvaCore::nfc(text) != TolvaCore::nfc(machineText) || speaker != machineSpeaker;
}

}  // namespace tolva::ReviewUI
