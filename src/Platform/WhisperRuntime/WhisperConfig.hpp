#pragma once
// The hyper-parameters of one Whisper checkpoint, read from its "config.json"
// (and, when present, "generation_config.json" for the alignment heads and the
// multilingual flag). Every tensor shape of the network follows from these.
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace tolva::WhisperRuntime {

struct WhisperConfig {
  std::int64_t numMelBins = 80;
  std::int64_t dModel = 0;
  std::int64_t encoderLayers = 0;
  std::int64_t encoderAttentionHeads = 0;
  std::int64_t encoderFfnDim = 0;
  std::int64_t decoderLayers = 0;
  std::int64_t decoderAttentionHeads = 0;
  std::int64_t decoderFfnDim = 0;
  std::int64_t vocabSize = 0;
  std::int64_t maxSourcePositions = 1500;  // encoder frames per 30-second window
  std::int64_t maxTargetPositions = 448;
  bool isMultilingual = true;
  // (decoder layer, head) pairs whose cross-attention follows the audio in time.
  std::vector<std::pair<std::int64_t, std::int64_t>> alignmentHeads;

  // Positions of the decoder's key/value cache: half the text context, as the
  // other half is reserved for a previous-text prompt that this runtime never feeds.
  std::int64_t kvCacheLength() const { return maxTargetPositions / 2; }
  std::int64_t melFrames() const { return 2 * maxSourcePositions; }

  // Throws WhisperRuntimeError: fileMissing (no "config.json"), malformedFile
  // (not JSON, a size missing, not a whole number or outside its range, heads
  // that do not divide d_model, an alignment head that is not a whole number
  // inside the decoder). Nothing is allocated from a size before it is checked.
  static WhisperConfig load(const std::filesystem::path& modelFolder);

  bool operator==(const WhisperConfig&) const = default;
};

}  // namespace tolva::WhisperRuntime
