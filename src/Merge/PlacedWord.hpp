#pragma once
#include "TolvaCore/RecognizedWord.hpp"
#include "TolvaCore/SpeakerID.hpp"

#include <map>
#include <optional>

namespace tolva::Merge {

using TolvaCore::SpeakerID;
using TolvaCore::Ticks;

// A recognised word on its way into a segment.
struct PlacedWord {
  TolvaCore::RecognizedWord word;
  std::int64_t chunkIndex = 0;
  std::int64_t sentence = 0;   // neighbouring words with one number form a sentence
  bool failedGates = false;    // its chunk's result failed the confidence gates
  bool atSeam = false;         // it lies at a cut between two chunks
  std::optional<SpeakerID> speaker;
  bool hadTurn = true;         // false when its speaker came from the nearest turn
  std::map<SpeakerID, Ticks> shares;  // ticks of the word each speaker's turns cover
  bool speakerDoubt = false;   // the voice doubts its speaker
  bool startsTurn = false;     // a segment always ends before it

  bool operator==(const PlacedWord&) const = default;
};

}  // namespace tolva::Merge
