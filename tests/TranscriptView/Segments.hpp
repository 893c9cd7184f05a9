#pragma once
// Small segments and transcripts for the transcript view's tests.
#include "ReviewUI/ReviewTranscript.hpp"

#include <string>

namespace tolva::TranscriptView::Testing {

inline ReviewUI::ReviewSegment segment(std::string text, double start = 0, double end = 1,
                                       std::optional<TolvaCore::SpeakerID> speaker = std::nullopt) {
  ReviewUI::ReviewSegment made;
  made.id = TolvaCore::Uuid::random();
  made.text = text;
  made.runs = {{text, false}};
  made.startSeconds = start;
  made.endSeconds = end;
  made.speaker = speaker;
  return made;
}

inline ReviewUI::ReviewTranscript transcriptOf(const std::vector<ReviewUI::ReviewSegment>& segments) {
  ReviewUI::ReviewTranscript made;
  made.language = TolvaCore::LanguageCode("en");
  for (const auto& s : segments) made.items.push_back({s});
  return made;
}

}  // namespace tolva::TranscriptView::Testing
