#include "ReviewUI/ReviewTranscript.hpp"

#include <type_traits>

namespace tolva::ReviewUI {

ReviewItemID ReviewItem::id() const {
  return std::visit(
      [](const auto& item) -> ReviewItemID {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, ReviewSegment>) return {ReviewItemID::Kind::segment, item.id, 0};
        if constexpr (std::is_same_v<T, ReviewPause>) return {ReviewItemID::Kind::pause, {}, item.startSeconds};
        if constexpr (std::is_same_v<T, ReviewMarker>) return {ReviewItemID::Kind::marker, item.id, 0};
        if constexpr (std::is_same_v<T, ReviewChapter>) return {ReviewItemID::Kind::chapter, item.id, 0};
      },
      value);
}

double ReviewItem::seconds() const {
  return std::visit(
      [](const auto& item) -> double {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, ReviewSegment> || std::is_same_v<T, ReviewPause>) return item.startSeconds;
        else return item.seconds;
      },
      value);
}

std::vector<ReviewSegment> ReviewTranscript::segments() const {
  std::vector<ReviewSegment> result;
  for (const auto& item : items)
    if (const auto* s = std::get_if<ReviewSegment>(&item.value)) result.push_back(*s);
  return result;
}

std::vector<ReviewChapter> ReviewTranscript::chapters() const {
  std::vector<ReviewChapter> result;
  for (const auto& item : items)
    if (const auto* c = std::get_if<ReviewChapter>(&item.value)) result.push_back(*c);
  return result;
}

std::optional<ReviewSegment> ReviewTranscript::segment(const TolvaCore::Uuid& id) const {
  for (const auto& item : items)
    if (const auto* s = std::get_if<ReviewSegment>(&item.value); s && s->id == id) return *s;
  return std::nullopt;
}

std::optional<ReviewSpeaker> ReviewTranscript::speaker(const std::optional<TolvaCore::SpeakerID>& id) const {
  if (!id) return std::nullopt;
  for (const auto& s : speakers)
    if (s.id == *id) return s;
  return std::nullopt;
}

std::optional<ReviewSegment> ReviewTranscript::segmentBefore(const TolvaCore::Uuid& id) const {
  const ReviewSegment* previous = nullptr;
  for (const auto& item : items) {
    const auto* s = std::get_if<ReviewSegment>(&item.value);
    if (!s) continue;
    if (s->id == id) return previous ? std::optional(*previous) : std::nullopt;
    previous = s;
  }
  return std::nullopt;
}

std::int64_t ReviewTranscript::numberedSpeakerCount() const {
  std::int64_t count = 0;
  for (const auto& s : speakers) count += std::holds_alternative<SpeakerLabel::Numbered>(s.label.value);
  return count;
}

std::optional<std::int64_t> ReviewTranscript::chapterNumber(double seconds) const {
  const auto all = chapters();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->seconds <= seconds) return it->number;
  return std::nullopt;
}

std::optional<ReviewChapter> ReviewTranscript::nextChapter(double seconds) const {
  const auto all = chapters();
  if (all.empty()) return std::nullopt;
  for (const auto& chapter : all)
    if (chapter.seconds > seconds) return chapter;
  return all.front();
}

}  // namespace tolva::ReviewUI
