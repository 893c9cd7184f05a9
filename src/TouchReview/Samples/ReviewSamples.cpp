#include "TouchReview/Samples/ReviewSamples.hpp"

namespace tolva::TouchReview::ReviewSamples {

using ReviewUI::ReviewItem;
using ReviewUI::ReviewSegment;
using ReviewUI::ReviewSpeaker;
using ReviewUI::SpeakerLabel;
using TolvaCore::SegmentFlag;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerRole;
using TolvaCore::Uuid;

namespace {

ReviewSegment part(std::int64_t speaker, double start, double end, std::vector<ReviewUI::TextRun> runs,
                   std::set<SegmentFlag> flags = {}, bool checked = false) {
  ReviewSegment made;
  made.id = Uuid::random();
  made.speaker = SpeakerID{speaker};
  made.machineSpeaker = made.speaker;
  made.startSeconds = start;
  made.endSeconds = end;
  for (const auto& run : runs) made.text += run.text;
  made.machineText = made.text;
  made.runs = std::move(runs);
  made.flags = std::move(flags);
  made.isChecked = checked;
  made.spokenWords = ReviewUI::SpokenWord::estimated(made.text, start, end);
  return made;
}

ReviewSegment part(std::int64_t speaker, double start, double end, std::string text, std::set<SegmentFlag> flags = {},
                   bool checked = false) {
  return part(speaker, start, end, std::vector<ReviewUI::TextRun>{{std::move(text), false}}, std::move(flags), checked);
}

}  // namespace

ReviewUI::ReviewTranscript conversation(TolvaCore::Date date) {
  ReviewUI::ReviewTranscript made;
  made.mode = TolvaCore::RecordingMode::conversation;
  made.language = TolvaCore::LanguageCode("en");
  made.title = "Planning the garden";
  made.date = date;
  made.durationSeconds = 96;
  made.speakers = {{SpeakerID{0}, {SpeakerLabel::Named{"Noa"}}, SpeakerRole::participant, 0},
                   {SpeakerID{1}, {SpeakerLabel::Numbered{2}}, SpeakerRole::participant, 1}};
  made.items = {
      {part(0, 0, 6, "Shall we start with the beds along the fence, where the sun stays longest?")},
      {part(1, 6.5, 14,
            {{"I think the tomatoes go there, and the ", false}, {"basil", true}, {" beside them.", false}},
            {SegmentFlag::lowConfidence})},
      {ReviewUI::ReviewMarker{Uuid::random(), ReviewUI::ReviewMarker::Kind::moment, 15, std::nullopt}},
      {part(0, 15, 22, "Good. Then the beans can climb the old trellis by the shed.", {SegmentFlag::overlappedSpeech})},
      {ReviewUI::ReviewPause{22, 31}},
      {part(1, 53, 60, "We should order the seeds before the end of the month.", {SegmentFlag::weakSignal}, true)},
      {part(0, 60.5, 70, "I will write the list tonight and send it round.", {SegmentFlag::uncertainSpeaker})},
      {part(1, 70.5, 96, "Thanks, that helps a lot.")},
  };
  return made;
}

ReviewUI::ReviewTranscript lecture(TolvaCore::Date date) {
  ReviewUI::ReviewTranscript made;
  made.mode = TolvaCore::RecordingMode::lecture;
  made.layout = TolvaCore::TranscriptLayout::prose;
  made.language = TolvaCore::LanguageCode("en");
  made.date = date;
  made.durationSeconds = 900;
  made.speakers = {{SpeakerID{0}, {SpeakerLabel::Fixed::lecturer}, SpeakerRole::lecturer, 0},
                   {SpeakerID{1}, {SpeakerLabel::Fixed::audience}, SpeakerRole::audience, 1}};
  made.items = {
      {ReviewUI::ReviewChapter{Uuid::random(), 1, "Why rivers bend", 0}},
      {part(0, 0, 40, "Every river starts straight on paper and bends in the field.")},
      {part(0, 41, 90, "The outer bank wears away while the inner bank gathers sand.")},
      {part(1, 92, 100, "Does that happen faster in a flood?")},
      {ReviewUI::ReviewChapter{Uuid::random(), 2, std::nullopt, 300}},
      {part(0, 300, 380, "Now look at the delta, where the river slows and spreads.", {SegmentFlag::lowConfidence})},
  };
  return made;
}

}  // namespace tolva::TouchReview::ReviewSamples
