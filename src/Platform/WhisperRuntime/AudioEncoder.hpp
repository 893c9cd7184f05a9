#pragma once
// The "AudioEncoder" stage: two GELU convolutions over the log-mel window,
// the stored positional embedding, pre-norm transformer layers and a final
// layer norm. Tensor names are the public checkpoint's ("model.encoder.…").
#include "Platform/WhisperRuntime/NetworkLayers.hpp"
#include "Platform/WhisperRuntime/WhisperConfig.hpp"

#include <cstdint>
#include <vector>

namespace tolva::WhisperRuntime {

// Encoder states of one window, [frames, dim] row-major.
struct EncoderOutput {
  std::int64_t frames = 0;
  std::int64_t dim = 0;
  std::vector<float> values;

  bool operator==(const EncoderOutput&) const = default;
};

class AudioEncoder {
 public:
  // Reads every "model.encoder." tensor with the shape `config` implies.
  // Throws WhisperRuntimeError (tensorMissing, tensorShapeMismatch, …).
  AudioEncoder(WhisperConfig config, const Safetensors::SafetensorsFile& weights);

  // `mel` is [num_mel_bins, 2 × max_source_positions]. Safe to call from
  // several threads at once: the weights are only read, and each thread
  // keeps its own activation buffers from one window to the next.
  EncoderOutput encode(const std::vector<float>& mel) const;

  // The weights held, and the bytes they take (half precision stays half).
  std::int64_t weightCount() const { return weightTotals().count; }
  std::int64_t weightBytes() const { return weightTotals().bytes; }

 private:
  WeightTotals weightTotals() const;

  struct Layer {
    LayerNorm selfAttnLayerNorm;
    AttentionWeights selfAttn;
    LayerNorm finalLayerNorm;
    Linear fc1, fc2;
  };

  WhisperConfig config_;
  Linear conv1_;  // [d_model, num_mel_bins × 3], kernel 3, padding 1
  Linear conv2_;  // [d_model, d_model × 3], kernel 3, stride 2, padding 1
  std::vector<float> embedPositions_;
  std::vector<Layer> layers_;
  LayerNorm layerNorm_;
};

}  // namespace tolva::WhisperRuntime
