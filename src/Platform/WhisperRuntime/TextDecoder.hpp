#pragma once
// The "TextDecoder" stage: one token at a time over a key/value cache, with
// cross-attention to the window's encoder output. Tensor names are the public
// checkpoint's ("model.decoder.…"); the output projection is the token
// embedding, as in every published Whisper checkpoint.
#include "Platform/WhisperRuntime/AudioEncoder.hpp"
#include "Platform/WhisperRuntime/NetworkLayers.hpp"
#include "Platform/WhisperRuntime/WhisperConfig.hpp"

#include <cstdint>
#include <vector>

namespace tolva::WhisperRuntime {

// One projection of a window's frames for every decoder layer,
// [layers, heads, frames, dim / heads]. Every step reads all of it, so it is
// kept in half precision beside half-precision weights (as such a checkpoint
// computes it), else in float32; the other vector stays empty.
struct ProjectedFrames {
  std::vector<float> floats;
  std::vector<std::uint16_t> halves;
  std::size_t size() const { return floats.size() + halves.size(); }
};

// The encoder output of a window with each decoder layer's cross-attention
// keys and values projected once.
struct EncodedWindow {
  EncoderOutput encoderOutput;
  ProjectedFrames crossKeys;
  ProjectedFrames crossValues;
};

// Self-attention keys and values of every decoded position,
// [layers, heads, kvCacheLength, dim / heads]: a head's positions lie one
// after another, so a step reads each head's as one stream.
struct KeyValueCache {
  std::vector<float> keys;
  std::vector<float> values;
  bool operator==(const KeyValueCache&) const = default;
};

// What one step gives: the next token's logits [vocab], this position's keys
// and values [layers, dim], and the cross-attention of the alignment heads
// [alignment heads, frames].
struct DecoderStepOutput {
  std::vector<float> logits;
  std::vector<float> keySlice;
  std::vector<float> valueSlice;
  std::vector<float> alignmentWeights;
};

class TextDecoder {
 public:
  // Reads every "model.decoder." tensor with the shape `config` implies.
  // Throws WhisperRuntimeError (tensorMissing, tensorShapeMismatch, …).
  TextDecoder(WhisperConfig config, const Safetensors::SafetensorsFile& weights);

  const WhisperConfig& config() const { return config_; }

  EncodedWindow encodeWindow(EncoderOutput encoderOutput) const;
  KeyValueCache emptyCache() const;

  // One decoder step for `tokenId` at position `cacheLength`. The step's own
  // key and value stand at the positions where `cacheUpdateMask` is 1; the
  // cache supplies the others; `keyPaddingMask` is added to the attention
  // scores (0 to attend, -10000 or less to skip). Both masks hold
  // kvCacheLength entries. The cache is not written: see `updateCache`.
  DecoderStepOutput predict(std::int64_t tokenId, std::int64_t cacheLength, const KeyValueCache& cache,
                            const std::vector<float>& cacheUpdateMask, const EncodedWindow& window,
                            const std::vector<float>& keyPaddingMask) const;

  // Writes a step's slices into the cache at `position`.
  void updateCache(KeyValueCache& cache, const DecoderStepOutput& step, std::int64_t position) const;

  // The weights held, and the bytes they take (half precision stays half).
  std::int64_t weightCount() const { return weightTotals().count; }
  std::int64_t weightBytes() const { return weightTotals().bytes; }

 private:
  WeightTotals weightTotals() const;

  struct Layer {
    LayerNorm selfAttnLayerNorm;
    AttentionWeights selfAttn;
    LayerNorm encoderAttnLayerNorm;
    AttentionWeights encoderAttn;
    LayerNorm finalLayerNorm;
    Linear fc1, fc2;
  };

  WhisperConfig config_;
  Linear embedTokens_;  // [vocab, d_model]; also the output projection
  std::vector<float> embedPositions_;
  std::vector<Layer> layers_;
  LayerNorm layerNorm_;
  std::vector<std::vector<std::int64_t>> alignmentHeadsByLayer_;
  bool halfFrames_ = false;  // cross-attention keys and values kept in half precision
};

}  // namespace tolva::WhisperRuntime
