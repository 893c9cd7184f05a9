#pragma once
// A small machine transcript and edits over it.
#include "Records/Edits/EditOverlay.hpp"

#include <gtest/gtest.h>

namespace tolva::Records::Testing {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::Uuid;

inline TolvaCore::RecognizedWord word(std::string text, TolvaCore::Ticks start, TolvaCore::Ticks end) {
  return {std::move(text), SampleRange(start, end), 0.9f};
}

// Segments a (speaker 1: "Hello world"), b (speaker 2: "How are you",
// flagged) after a pause, and c (speaker 1: "Fine").
struct SmallTranscript {
  Uuid a = Uuid::random();
  Uuid b = Uuid::random();
  Uuid c = Uuid::random();
  TolvaCore::MachineTranscript machine;

  SmallTranscript() {
    const auto segment = [](Uuid id, std::int64_t speaker, SampleRange range,
                            std::vector<TolvaCore::RecognizedWord> words, std::set<TolvaCore::SegmentFlag> flags) {
      return TolvaCore::TranscriptItem{
          TolvaCore::TranscriptSegment{id, SpeakerID{speaker}, range, std::move(words), std::move(flags), {}}};
    };
    machine.items = {
        segment(a, 1, {0, 100}, {word("Hello", 0, 50), word(" world", 50, 100)}, {}),
        TolvaCore::TranscriptItem{TolvaCore::SkippedSilence{100, 200}},
        segment(b, 2, {200, 500}, {word(" How", 200, 300), word(" are", 300, 400), word(" you", 400, 500)},
                {TolvaCore::SegmentFlag::lowConfidence}),
        segment(c, 1, {500, 600}, {word(" Fine", 500, 600)}, {}),
    };
    machine.language = "en";
    machine.modelID = "model";
  }
};


template <class Action>
TranscriptEdit editAt(std::int64_t sequence, Action action, std::optional<SampleRange> anchor = std::nullopt) {
  return {Uuid::random(), sequence, TolvaCore::Date{static_cast<double>(sequence)}, {action}, anchor};
}

}  // namespace tolva::Records::Testing
