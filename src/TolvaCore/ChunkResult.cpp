#include "TolvaCore/ChunkResult.hpp"

#include "TolvaCore/ConfidenceGates.hpp"
#include "TolvaCore/Precondition.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

ChunkResult ChunkResult::make(const Chunk& chunk, const RawRecognition& recognition, std::int64_t attempts,
                              std::optional<RecordingTrackRole> track) {
  ChunkResult result;
  // Each offset is rounded before the chunk's start, already a whole tick,
  // is added.
  for (const auto& word : recognition.words) {
    const Ticks start = checkedAdd(chunk.startSample, Timeline::ticksFromSeconds(word.startSeconds));
    const Ticks end = checkedAdd(chunk.startSample, Timeline::ticksFromSeconds(word.endSeconds));
    result.words.push_back({word.text, SampleRange(start, std::max(start, end)), word.probability});
  }
  result.chunkIndex = chunk.index;
  result.text = recognition.text;
  result.averageLogProbability = recognition.averageLogProbability;
  result.compressionRatio = recognition.compressionRatio;
  result.noSpeechProbability = recognition.noSpeechProbability;
  result.passedGates = ConfidenceGates::passes(recognition);
  result.attempts = attempts;
  result.track = track;
  return result;
}

Json ChunkResult::toJson() const {
  Json json = Json::object();
  put(json, "chunkIndex", chunkIndex);
  put(json, "words", words);
  put(json, "text", text);
  put(json, "averageLogProbability", averageLogProbability);
  put(json, "compressionRatio", compressionRatio);
  put(json, "noSpeechProbability", noSpeechProbability);
  put(json, "passedGates", passedGates);
  put(json, "attempts", attempts);
  putOptional(json, "track", track);
  return json;
}

ChunkResult ChunkResult::fromJson(const Json& json) {
  ChunkResult result;
  result.chunkIndex = required<std::int64_t>(json, "chunkIndex");
  result.words = required<std::vector<RecognizedWord>>(json, "words");
  result.text = required<std::string>(json, "text");
  result.averageLogProbability = required<float>(json, "averageLogProbability");
  result.compressionRatio = required<float>(json, "compressionRatio");
  result.noSpeechProbability = required<float>(json, "noSpeechProbability");
  result.passedGates = required<bool>(json, "passedGates");
  result.attempts = required<std::int64_t>(json, "attempts");
  result.track = optional<RecordingTrackRole>(json, "track");
  return result;
}

}  // namespace tolva::TolvaCore
