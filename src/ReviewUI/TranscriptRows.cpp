#include "ReviewUI/TranscriptRows.hpp"

#include <set>
#include <type_traits>

namespace tolva::ReviewUI {

using Kind = TranscriptFilter::Kind;

Uuid SpeechBlock::id() const { return paragraphs.empty() ? Uuid::random() : paragraphs.front().id; }
std::optional<SpeakerID> SpeechBlock::speaker() const {
  return paragraphs.empty() ? std::nullopt : paragraphs.front().speaker;
}
double SpeechBlock::startSeconds() const { return paragraphs.empty() ? 0 : paragraphs.front().startSeconds; }

ReviewItemID TranscriptRow::id() const {
  return std::visit(
      [](const auto& row) -> ReviewItemID {
        using T = std::decay_t<decltype(row)>;
        if constexpr (std::is_same_v<T, Turn> || std::is_same_v<T, Question>) return {ReviewItemID::Kind::segment, row.segment.id, 0};
        else if constexpr (std::is_same_v<T, SpeechBlock>) return {ReviewItemID::Kind::segment, row.id(), 0};
        else return ReviewItem{row}.id();
      },
      value);
}

namespace {

std::set<SpeakerID> audienceSpeakers(const ReviewTranscript& transcript) {
  std::set<SpeakerID> audience;
  for (const auto& s : transcript.speakers)
    if (s.role == SpeakerRole::audience) audience.insert(s.id);
  return audience;
}

bool isAudience(const ReviewSegment& segment, const std::set<SpeakerID>& audience) {
  return segment.speaker && audience.contains(*segment.speaker);
}

bool segmentPasses(const ReviewSegment& s, const TranscriptFilter& filter, const std::set<SpeakerID>& audience) {
  if (const auto* speaker = std::get_if<TranscriptFilter::Speaker>(&filter.value)) return s.speaker == speaker->speaker;
  switch (std::get<Kind>(filter.value)) {
    case Kind::all: return true;
    case Kind::toCheck: return s.needsChecking();
    case Kind::marked: return s.isBookmarked;
    case Kind::chapters: return false;
    case Kind::questions: return isAudience(s, audience);
  }
  return false;
}

bool otherPasses(const ReviewItem& item, const TranscriptFilter& filter) {
  if (std::holds_alternative<TranscriptFilter::Speaker>(filter.value)) return false;
  const auto kind = std::get<Kind>(filter.value);
  if (kind == Kind::all) return true;
  if (std::holds_alternative<ReviewChapter>(item.value)) return kind == Kind::chapters;
  if (const auto* marker = std::get_if<ReviewMarker>(&item.value))
    return (kind == Kind::marked && marker->kind == ReviewMarker::Kind::moment) ||
           (kind == Kind::questions && marker->kind == ReviewMarker::Kind::question);
  return false;
}

}  // namespace

std::vector<TranscriptRow> TranscriptRows::rows(const ReviewTranscript& transcript, const TranscriptFilter& filter) {
  const auto audience = audienceSpeakers(transcript);
  const bool prose = transcript.layout == TolvaCore::TranscriptLayout::prose;
  const bool merges = filter == TranscriptFilter{Kind::all};
  std::vector<TranscriptRow> rows;
  for (const auto& item : transcript.items) {
    if (const auto* segment = std::get_if<ReviewSegment>(&item.value)) {
      if (!segmentPasses(*segment, filter, audience)) continue;
      if (!prose) {
        rows.push_back({TranscriptRow::Turn{*segment}});
      } else if (isAudience(*segment, audience)) {
        rows.push_back({TranscriptRow::Question{*segment}});
      } else if (auto* block = rows.empty() ? nullptr : std::get_if<SpeechBlock>(&rows.back().value);
                 merges && block && block->speaker() == segment->speaker) {
        block->paragraphs.push_back(*segment);
      } else {
        rows.push_back({SpeechBlock{{*segment}}});
      }
      continue;
    }
    if (!otherPasses(item, filter)) continue;
    std::visit(
        [&](const auto& other) {
          using T = std::decay_t<decltype(other)>;
          if constexpr (!std::is_same_v<T, ReviewSegment>) rows.push_back({other});
        },
        item.value);
  }
  return rows;
}

TranscriptCounts TranscriptCounts::of(const ReviewTranscript& transcript) {
  const auto audience = audienceSpeakers(transcript);
  TranscriptCounts counts;
  for (const auto& item : transcript.items) {
    if (const auto* s = std::get_if<ReviewSegment>(&item.value)) {
      counts.toCheck += s->needsChecking();
      counts.questions += isAudience(*s, audience);
    } else if (const auto* m = std::get_if<ReviewMarker>(&item.value)) {
      counts.marked += m->kind == ReviewMarker::Kind::moment;
    } else if (std::holds_alternative<ReviewChapter>(item.value)) {
      ++counts.chapters;
    }
  }
  return counts;
}

std::vector<CheckQueue::Entry> CheckQueue::entriesIn(const ReviewTranscript& transcript) {
  std::vector<Entry> entries;
  for (const auto& s : transcript.segments())
    if (s.needsChecking()) entries.push_back({s.id, s.startSeconds});
  return entries;
}

std::optional<Uuid> CheckQueue::nextID(double seconds, bool fromStart) const {
  if (entries.empty()) return std::nullopt;
  if (fromStart) return entries.front().id;
  for (const auto& entry : entries)
    if (entry.startSeconds > seconds) return entry.id;
  return entries.front().id;
}

std::optional<std::int64_t> CheckQueue::ordinal(double seconds, bool fromStart) const {
  if (entries.empty()) return std::nullopt;
  if (fromStart) return 1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].startSeconds == seconds) return static_cast<std::int64_t>(i + 1);
  const auto next = nextID(seconds, false);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == *next) return static_cast<std::int64_t>(i + 1);
  return std::nullopt;
}

std::optional<std::size_t> lastIndex(double seconds, const std::vector<double>& startTimes) {
  std::size_t lo = 0, hi = startTimes.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (startTimes[mid] <= seconds) lo = mid + 1;
    else hi = mid;
  }
  if (lo == 0) return std::nullopt;
  return lo - 1;
}

}  // namespace tolva::ReviewUI
