#pragma once
#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "Support/Seconds.hpp"

namespace reviewfixtures {

using namespace tolva::ReviewUI;
using tolva::TolvaCore::MachineTranscript;
using tolva::TolvaCore::Marker;
using tolva::TolvaCore::RecognizedWord;
using tolva::TolvaCore::SampleRange;
using tolva::TolvaCore::SkippedSilence;
using tolva::TolvaCore::Ticks;
using tolva::TolvaCore::TranscriptItem;
using tolva::TolvaCore::TranscriptSegment;

using testsupport::t;

inline RecognizedWord w(std::string text, double start, double end, float probability = 0.9f) {
  return {std::move(text), SampleRange(t(start), t(end)), probability};
}

inline TranscriptSegment seg(std::vector<RecognizedWord> words, std::optional<std::int64_t> speaker = {}) {
  TranscriptSegment s;
  s.id = tolva::TolvaCore::Uuid::random();
  if (speaker) s.speaker = SpeakerID{*speaker};
  s.range = words.empty() ? SampleRange() : SampleRange(words.front().range.start, words.back().range.end);
  s.words = std::move(words);
  return s;
}

inline TranscriptSegment spanSeg(double start, double end, std::optional<std::int64_t> speaker = {}) {
  auto s = seg({}, speaker);
  s.range = SampleRange(t(start), t(end));
  return s;
}

inline Marker mark(Marker::Kind kind, double seconds, std::optional<std::string> title = {}) {
  Marker m;
  m.id = tolva::TolvaCore::Uuid::random();
  m.kind = kind;
  m.tick = t(seconds);
  m.title = std::move(title);
  return m;
}

inline MachineTranscript machineOf(std::vector<TranscriptItem> items) {
  MachineTranscript m;
  m.items = std::move(items);
  m.language = tolva::TolvaCore::LanguageCode("en");
  return m;
}

inline ReviewTranscript buildWith(const MachineTranscript& machine, const TranscriptEdits& edits = {},
                                  const std::map<SpeakerID, SpeakerInfo>& infos = {},
                                  tolva::TolvaCore::RecordingMode mode = tolva::TolvaCore::RecordingMode::session) {
  return ReviewTranscriptBuilder::build(machine, infos, edits, mode, std::string("Title"), tolva::TolvaCore::Date{}, 60);
}

inline TranscriptEdits editsOf(std::vector<SegmentEdit> list) {
  TranscriptEdits edits;
  edits.segmentEdits = std::move(list);
  return edits;
}

inline SegmentEdit edit(decltype(SegmentEdit::value) value) { return SegmentEdit{std::move(value)}; }

}  // namespace reviewfixtures
