#pragma once
#include "Merge/MergeInput.hpp"
#include "Merge/PlacedWord.hpp"
#include "Support/Seconds.hpp"

#include <string>
#include <vector>

namespace mergefixtures {

using tolva::TolvaCore::BoundaryKind;
using tolva::TolvaCore::Chunk;
using tolva::TolvaCore::ChunkResult;
using tolva::TolvaCore::RecognizedWord;
using tolva::TolvaCore::SampleRange;
using tolva::TolvaCore::SpeakerID;
using tolva::TolvaCore::SpeakerTurn;
using tolva::TolvaCore::Ticks;

using testsupport::t;

inline Chunk chunk(std::int64_t index, double start, double end, BoundaryKind boundary = BoundaryKind::end,
                   double overlap = 0) {
  Chunk c;
  c.index = index;
  c.startSample = t(start);
  c.endSample = t(end);
  c.boundary = boundary;
  c.overlapWithNext = t(overlap);
  return c;
}

inline RecognizedWord word(std::string text, double start, double end) {
  return {std::move(text), SampleRange(t(start), t(end)), 0.9f};
}

inline ChunkResult result(std::int64_t index, std::vector<RecognizedWord> words, bool passed = true) {
  ChunkResult r;
  r.chunkIndex = index;
  r.words = std::move(words);
  r.passedGates = passed;
  return r;
}

inline SpeakerTurn turn(std::int64_t speaker, double start, double end) {
  return {SpeakerID{speaker}, SampleRange(t(start), t(end))};
}

inline tolva::Merge::PlacedWord placed(std::string text, double start, double end, std::optional<std::int64_t> speaker = {}) {
  tolva::Merge::PlacedWord w;
  w.word = word(std::move(text), start, end);
  if (speaker) w.speaker = SpeakerID{*speaker};
  return w;
}

inline std::vector<std::string> texts(const std::vector<tolva::Merge::PlacedWord>& words) {
  std::vector<std::string> out;
  for (const auto& w : words) out.push_back(w.word.text);
  return out;
}

}  // namespace mergefixtures
