#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

#include <variant>

namespace tolva::ReviewUI {

using TolvaCore::Uuid;

// What the filter bar of the review screens selects.
struct TranscriptFilter {
  struct Speaker {
    SpeakerID speaker;
    bool operator==(const Speaker&) const = default;
  };
  enum class Kind { all, toCheck, marked, chapters, questions };
  std::variant<Speaker, Kind> value = Kind::all;
  bool operator==(const TranscriptFilter&) const = default;
};

// One or more segments of one speaker shown as paragraphs of one block.
struct SpeechBlock {
  std::vector<ReviewSegment> paragraphs;
  Uuid id() const;  // the first paragraph's
  std::optional<SpeakerID> speaker() const;
  double startSeconds() const;
  bool operator==(const SpeechBlock&) const = default;
};

struct TranscriptRow {
  struct Turn {
    ReviewSegment segment;
    bool operator==(const Turn&) const = default;
  };
  struct Question {
    ReviewSegment segment;
    bool operator==(const Question&) const = default;
  };
  std::variant<Turn, SpeechBlock, Question, ReviewPause, ReviewMarker, ReviewChapter> value;
  ReviewItemID id() const;
  bool operator==(const TranscriptRow&) const = default;
};

namespace TranscriptRows {
// The rows a filter selects, shaped by the transcript's layout: under `all`
// in prose, consecutive segments of one speaker become one block.
std::vector<TranscriptRow> rows(const ReviewTranscript& transcript, const TranscriptFilter& filter);
}  // namespace TranscriptRows

// What the filter bar counts (not the rows each filter shows).
struct TranscriptCounts {
  std::int64_t toCheck = 0, marked = 0, chapters = 0, questions = 0;
  static TranscriptCounts of(const ReviewTranscript& transcript);
  bool operator==(const TranscriptCounts&) const = default;
};

// The segments that wait to be checked, in transcript order.
struct CheckQueue {
  struct Entry {
    Uuid id;
    double startSeconds = 0;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;

  static std::vector<Entry> entriesIn(const ReviewTranscript& transcript);
  bool isEmpty() const { return entries.empty(); }
  // 1-based place of the entry at the position, else of the next one.
  std::optional<std::int64_t> ordinal(double seconds, bool fromStart) const;
  // The first entry starting strictly after the position, wrapping round.
  std::optional<Uuid> nextID(double seconds, bool fromStart) const;
  bool operator==(const CheckQueue&) const = default;
};

// The last index whose start time is at or before `seconds` in an ascending list.
std::optional<std::size_t> lastIndex(double seconds, const std::vector<double>& startTimes);

}  // namespace tolva::ReviewUI
