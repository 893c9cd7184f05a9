#pragma once
#include "ReviewUI/ReviewSegment.hpp"
#include "ReviewUI/SpeakerLabel.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/TranscriptLayout.hpp"

#include <variant>

namespace tolva::ReviewUI {

struct ReviewPause {
  double startSeconds = 0;
  double durationSeconds = 0;
  bool operator==(const ReviewPause&) const = default;
};

struct ReviewMarker {
  enum class Kind { moment, question };
  TolvaCore::Uuid id;
  Kind kind = Kind::moment;
  double seconds = 0;
  std::optional<std::string> title;
  bool operator==(const ReviewMarker&) const = default;
};

struct ReviewChapter {
  TolvaCore::Uuid id;
  std::int64_t number = 0;  // from 1, in transcript order
  std::optional<std::string> title;
  double seconds = 0;
  bool operator==(const ReviewChapter&) const = default;
};

// The identity of an item; a pause is known by its exact start.
struct ReviewItemID {
  enum class Kind { segment, pause, marker, chapter };
  Kind kind = Kind::segment;
  TolvaCore::Uuid id;        // segment, marker, chapter
  double startSeconds = 0;   // pause
  bool operator==(const ReviewItemID&) const = default;
};

struct ReviewItem {
  std::variant<ReviewSegment, ReviewPause, ReviewMarker, ReviewChapter> value;
  ReviewItemID id() const;
  double seconds() const;
  bool operator==(const ReviewItem&) const = default;
};

// A voice the user joined into another.
struct JoinedVoice {
  TolvaCore::SpeakerID id;
  SpeakerLabel label;
  TolvaCore::SpeakerID into;
  bool operator==(const JoinedVoice&) const = default;
};

// The whole transcript under review, built anew from the machine transcript
// and the edits whenever either changes; never stored.
struct ReviewTranscript {
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  TolvaCore::TranscriptLayout layout = TolvaCore::TranscriptLayout::speakerTurns;
  TolvaCore::LanguageCode language;
  std::optional<std::string> title;
  TolvaCore::Date date;
  double durationSeconds = 0;
  std::vector<ReviewSpeaker> speakers;
  std::vector<JoinedVoice> joinedSpeakers;
  std::vector<ReviewItem> items;
  bool isVerified = false;

  std::vector<ReviewSegment> segments() const;
  std::vector<ReviewChapter> chapters() const;
  std::optional<ReviewSegment> segment(const TolvaCore::Uuid& id) const;
  std::optional<ReviewSpeaker> speaker(const std::optional<TolvaCore::SpeakerID>& id) const;
  // The segment a merge joins this one to; pauses and markers between them do not count.
  std::optional<ReviewSegment> segmentBefore(const TolvaCore::Uuid& id) const;
  std::int64_t numberedSpeakerCount() const;
  // The number of the chapter a position lies in; none before the first.
  std::optional<std::int64_t> chapterNumber(double seconds) const;
  // The first chapter after a position, wrapping round to the first.
  std::optional<ReviewChapter> nextChapter(double seconds) const;

  bool operator==(const ReviewTranscript&) const = default;
};

}  // namespace tolva::ReviewUI
