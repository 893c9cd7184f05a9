#include "ReviewUI/Characters.hpp"
#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextTrimming.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolva::ReviewUI::ReviewTranscriptBuilder {

namespace {

constexpr std::array<char32_t, 11> leadingMarks = {U'"', U'\'', U'\u201C', U'\u2018', U'\u201E', U'(',
                                                   U'[', U'{', U'\u00BF', U'\u00A1', U'\u00AB'};
constexpr std::array<char32_t, 18> trailingMarks = {U'.', U',', U';', U':', U'!', U'?', U'\u2026', U'"', U'\'',
                                                    U'\u201D', U'\u2019', U')', U']', U'}', U'\u00BB', U'\u060C',
                                                    U'\u061B', U'\u061F'};

template <std::size_t N>
bool isMark(std::string_view character, const std::array<char32_t, N>& marks) {
  const auto scalars = TolvaCore::unicodeScalars(character);
  return scalars.size() == 1 && std::find(marks.begin(), marks.end(), scalars[0]) != marks.end();
}

bool isWhitespaceRun(const std::string& text) {
  const auto chars = TolvaCore::graphemeClusters(text);
  return std::all_of(chars.begin(), chars.end(), [](auto c) { return isWhitespaceCharacter(c); });
}

std::string trimWhitespaceCharacters(const std::string& text, bool front, bool back) {
  const auto chars = TolvaCore::graphemeClusters(text);
  std::size_t from = 0, to = chars.size();
  while (front && from < to && isWhitespaceCharacter(chars[from])) ++from;
  while (back && to > from && isWhitespaceCharacter(chars[to - 1])) --to;
  std::string out;
  for (auto i = from; i < to; ++i) out += chars[i];
  return out;
}

void addWord(const TolvaCore::RecognizedWord& word, float uncertainBelow, std::vector<TextRun>& out) {
  // A probability that is not a number is not below the threshold.
  if (!(word.probability < uncertainBelow)) {
    out.push_back({word.text, false});
    return;
  }
  const std::string_view trimmed = TolvaCore::trimmingWhitespace(word.text);
  const auto chars = TolvaCore::graphemeClusters(trimmed);
  std::size_t from = 0, to = chars.size();
  while (from < to && isMark(chars[from], leadingMarks)) ++from;
  while (to > from && isMark(chars[to - 1], trailingMarks)) --to;
  if (from == to) {
    out.push_back({word.text, false});
    return;
  }
  const auto offset = static_cast<std::size_t>(trimmed.data() - word.text.data());
  std::string lead = word.text.substr(0, offset), core, trail;
  for (std::size_t i = 0; i < from; ++i) lead += chars[i];
  for (std::size_t i = from; i < to; ++i) core += chars[i];
  for (std::size_t i = to; i < chars.size(); ++i) trail += chars[i];
  trail += word.text.substr(offset + trimmed.size());
  out.push_back({lead, false});
  out.push_back({core, true});
  out.push_back({trail, false});
}

void dropEmpty(std::vector<TextRun>& runs) {
  std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
}

}  // namespace

std::vector<TextRun> runs(const std::vector<TolvaCore::RecognizedWord>& words, float uncertainBelow) {
  std::vector<TextRun> out;
  for (const auto& word : words) addWord(word, uncertainBelow, out);
  dropEmpty(out);
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (!out[i].isUncertain && isWhitespaceRun(out[i].text) && out[i - 1].isUncertain && out[i + 1].isUncertain)
      out[i].isUncertain = true;
  std::vector<TextRun> joined;
  for (auto& run : out) {
    if (!joined.empty() && joined.back().isUncertain == run.isUncertain)
      joined.back().text += run.text;
    else
      joined.push_back(std::move(run));
  }
  if (!joined.empty() && !joined.front().isUncertain) joined.front().text = trimWhitespaceCharacters(joined.front().text, true, false);
  if (!joined.empty() && !joined.back().isUncertain) joined.back().text = trimWhitespaceCharacters(joined.back().text, false, true);
  dropEmpty(joined);
  return joined;
}

}  // namespace tolva::ReviewUI::ReviewTranscriptBuilder
