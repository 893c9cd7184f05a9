#pragma once
#include "TolvaCore/Chunk.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawRecognition.hpp"
#include "TolvaCore/RecognizedWord.hpp"
#include "TolvaCore/RecordingTrackRole.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// The stored result of recognising one chunk of one track.
struct ChunkResult {
  std::int64_t chunkIndex = 0;
  std::vector<RecognizedWord> words;
  std::string text;
  float averageLogProbability = 0;
  float compressionRatio = 0;
  float noSpeechProbability = 0;
  // Whether the figures met the confidence gates when the result was made;
  // stored, never worked out again.
  bool passedGates = false;
  // 2 when the chunk was recognised again after failing the gates.
  std::int64_t attempts = 1;
  std::optional<RecordingTrackRole> track;

  // Places the recognition's words on the track: each word time becomes
  // ticks (rounded half away from zero) added to the chunk's start, and a
  // word never ends before it starts. Throws std::logic_error when a word
  // time is not finite or a position overflows 64 bits.
  static ChunkResult make(const Chunk& chunk, const RawRecognition& recognition, std::int64_t attempts,
                          std::optional<RecordingTrackRole> track);

  bool operator==(const ChunkResult&) const = default;

  // "track" left out when absent and optional when read; the rest required.
  Json toJson() const;
  static ChunkResult fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
