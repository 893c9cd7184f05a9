#include "ReviewUI/SegmentEditing.hpp"

#include "ReviewUI/Characters.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <type_traits>

namespace tolva::ReviewUI::ReviewTranscriptBuilder {

using TolvaCore::RecognizedWord;

Draft Draft::from(const TolvaCore::TranscriptSegment& segment) {
  Draft draft;
  draft.id = segment.id;
  draft.speaker = draft.machineSpeaker = segment.speaker;
  draft.start = segment.range.start;
  draft.end = segment.range.end;
  draft.words = segment.words;
  draft.text = draft.machineText = segment.text();
  draft.flags = segment.flags;
  draft.track = segment.track;
  return draft;
}

std::string text(const std::vector<RecognizedWord>& words) {
  std::string joined;
  for (const auto& w : words) joined += w.text;
  return std::string(TolvaCore::trimmingWhitespace(joined));
}

std::optional<std::size_t> indexOfSegment(const Uuid& id, const std::vector<Entry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (const auto* draft = std::get_if<Draft>(&entries[i].value); draft && draft->id == id) return i;
  return std::nullopt;
}

namespace {

std::int64_t leadingWhitespace(const std::vector<std::string_view>& chars) {
  std::int64_t count = 0;
  for (const auto c : chars) {
    if (!isWhitespaceCharacter(c)) break;
    ++count;
  }
  return count;
}

std::int64_t trailingWhitespace(const std::vector<std::string_view>& chars) {
  std::int64_t count = 0;
  for (auto it = chars.rbegin(); it != chars.rend() && isWhitespaceCharacter(*it); ++it) ++count;
  return count == static_cast<std::int64_t>(chars.size()) ? 0 : count;
}

std::string prefixCharacters(const std::vector<std::string_view>& chars, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += chars[i];
  return out;
}

std::string suffixCharacters(const std::vector<std::string_view>& chars, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < chars.size(); ++i) out += chars[i];
  return out;
}

std::string joinNonEmpty(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

void mergeInto(Draft& previous, const Draft& target) {
  if (previous.words && target.words) {
    auto incoming = *target.words;
    if (!previous.words->empty() && !incoming.empty()) {
      const auto last = TolvaCore::graphemeClusters(previous.words->back().text);
      const auto first = TolvaCore::graphemeClusters(incoming.front().text);
      if (!last.empty() && !first.empty() && !isWhitespaceCharacter(last.back()) && !isWhitespaceCharacter(first.front()))
        incoming.front().text = " " + incoming.front().text;
    }
    previous.words->insert(previous.words->end(), incoming.begin(), incoming.end());
    previous.text = text(*previous.words);
  } else {
    previous.words.reset();
    previous.text = joinNonEmpty(previous.text, target.text);
  }
  previous.machineText = joinNonEmpty(previous.machineText, target.machineText);
  previous.end = std::max(previous.end, target.end);
  previous.flags.insert(target.flags.begin(), target.flags.end());
  previous.isChecked = previous.isChecked && target.isChecked;
}

}  // namespace

std::optional<std::size_t> wordIndex(const std::vector<RecognizedWord>& words, std::int64_t offset) {
  std::string joined;
  for (const auto& w : words) joined += w.text;
  const std::int64_t target = offset + leadingWhitespace(TolvaCore::graphemeClusters(joined));
  std::int64_t before = 0, contentEnd = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto chars = TolvaCore::graphemeClusters(words[i].text);
    const auto lead = leadingWhitespace(chars);
    const auto trail = trailingWhitespace(chars);
    const auto count = static_cast<std::int64_t>(chars.size());
    if (i >= 1 && contentEnd <= target && target <= before + lead) return i;
    contentEnd = before + count - trail;
    before += count;
  }
  return std::nullopt;
}

std::optional<std::pair<Draft, Draft>> split(const Draft& draft, std::int64_t offset, const Uuid& newID) {
  const auto chars = TolvaCore::graphemeClusters(draft.text);
  const auto n = static_cast<std::int64_t>(chars.size());
  if (offset < 1 || offset >= n) return std::nullopt;
  const std::string head(TolvaCore::trimmingWhitespaceAndNewlines(prefixCharacters(chars, static_cast<std::size_t>(offset))));
  const std::string tail(TolvaCore::trimmingWhitespaceAndNewlines(suffixCharacters(chars, static_cast<std::size_t>(offset))));
  if (head.empty() || tail.empty()) return std::nullopt;

  Draft first = draft, second = draft;
  second.id = newID;
  Ticks boundary;
  const auto k = draft.words ? wordIndex(*draft.words, offset) : std::nullopt;
  if (k) {
    first.words = std::vector<RecognizedWord>(draft.words->begin(), draft.words->begin() + static_cast<std::ptrdiff_t>(*k));
    second.words = std::vector<RecognizedWord>(draft.words->begin() + static_cast<std::ptrdiff_t>(*k), draft.words->end());
    first.text = text(*first.words);
    second.text = text(*second.words);
    boundary = std::min(std::max((*draft.words)[*k].range.start, draft.start), draft.end);
  } else {
    first.words.reset();
    second.words.reset();
    first.text = head;
    second.text = tail;
    boundary = draft.start + static_cast<Ticks>(static_cast<double>(offset) * static_cast<double>(draft.end - draft.start) /
                                                static_cast<double>(n));
  }
  first.end = boundary;
  second.start = boundary;
  return std::pair{std::move(first), std::move(second)};
}

void apply(const SegmentEdit& edit, std::vector<Entry>& entries) {
  const auto index = indexOfSegment(edit.segment(), entries);
  if (!index) return;
  auto& draft = std::get<Draft>(entries[*index].value);
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, SegmentEdit::SetText>) {
          const std::string trimmed(TolvaCore::trimmingWhitespaceAndNewlines(e.text));
          if (TolvaCore::nfc(trimmed) == TolvaCore::nfc(draft.text)) return;
          draft.text = trimmed;
          draft.words.reset();
        } else if constexpr (std::is_same_v<E, SegmentEdit::SetSpeaker>) {
          draft.speaker = e.speaker;
        } else if constexpr (std::is_same_v<E, SegmentEdit::SetChecked>) {
          draft.isChecked = e.isChecked;
        } else if constexpr (std::is_same_v<E, SegmentEdit::Split>) {
          // Replaying the same split twice must not split again.
          if (indexOfSegment(e.newSegment, entries)) return;
          auto parts = split(draft, e.offset, e.newSegment);
          if (!parts) return;
          entries[*index].value = std::move(parts->first);
          entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(*index + 1), Entry{std::move(parts->second)});
        } else {
          std::optional<std::size_t> previous;
          for (std::size_t i = *index; i-- > 0;)
            if (std::holds_alternative<Draft>(entries[i].value)) {
              previous = i;
              break;
            }
          if (!previous) return;
          const Draft target = draft;
          mergeInto(std::get<Draft>(entries[*previous].value), target);
          entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*index));
        }
      },
      edit.value);
}

}  // namespace tolva::ReviewUI::ReviewTranscriptBuilder
