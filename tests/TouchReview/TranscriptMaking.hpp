#pragma once
#include "ReviewUI/ReviewTranscript.hpp"

#include <set>

namespace tolva::TouchReview::Testing {

using ReviewUI::ReviewItem;
using ReviewUI::ReviewSegment;
using ReviewUI::ReviewSpeaker;
using ReviewUI::ReviewTranscript;
using TolvaCore::SegmentFlag;
using TolvaCore::SpeakerID;
using TolvaCore::Uuid;

// A segment whose words are spread evenly over its span.
inline ReviewSegment segment(double start, double end, std::string text, std::int64_t speaker = 0,
                             std::set<SegmentFlag> flags = {}, bool checked = false) {
  ReviewSegment made;
  made.id = Uuid::random();
  made.speaker = SpeakerID{speaker};
  made.startSeconds = start;
  made.endSeconds = end;
  made.text = text;
  made.runs = {{text, false}};
  made.flags = std::move(flags);
  made.isChecked = checked;
  made.machineText = text;
  made.machineSpeaker = made.speaker;
  made.spokenWords = ReviewUI::SpokenWord::estimated(text, start, end);
  return made;
}

inline ReviewSpeaker numbered(std::int64_t id) {
  return {SpeakerID{id}, {ReviewUI::SpeakerLabel::Numbered{id + 1}}, TolvaCore::SpeakerRole::participant, id};
}

inline ReviewSpeaker named(std::int64_t id, std::string name) {
  return {SpeakerID{id}, {ReviewUI::SpeakerLabel::Named{std::move(name)}}, TolvaCore::SpeakerRole::participant, id};
}

inline ReviewTranscript transcript(TolvaCore::RecordingMode mode, std::vector<ReviewItem> items,
                                   std::vector<ReviewSpeaker> speakers = {numbered(0), numbered(1)}) {
  ReviewTranscript made;
  made.mode = mode;
  made.language = TolvaCore::LanguageCode("en");
  made.durationSeconds = 3900;
  made.speakers = std::move(speakers);
  made.items = std::move(items);
  return made;
}

inline ReviewUI::ReviewChapter chapter(std::int64_t number, double seconds, std::optional<std::string> title = {}) {
  return {Uuid::random(), number, std::move(title), seconds};
}

}  // namespace tolva::TouchReview::Testing
