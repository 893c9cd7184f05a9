#include "Platform/WhisperRuntime/AudioEncoder.hpp"

#include "Platform/WhisperRuntime/CheckpointWeights.hpp"
#include "Platform/WhisperRuntime/ParallelRows.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <algorithm>

namespace tolva::WhisperRuntime {
namespace {

// The least gathered values worth a thread of their own.
constexpr std::int64_t gatheredPerThread = 1 << 16;

Linear loadConvolution(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t in, std::int64_t out) {
  Linear layer;
  layer.inFeatures = in * 3;
  layer.outFeatures = out;
  layer.weight = WeightMatrix::load(file, prefix + ".weight", {out, in, 3}, out, in * 3);
  layer.bias = file.read(prefix + ".bias", {out});
  return layer;
}

// Kernel-3, padding-1 convolution as one matrix product: each output frame's
// row gathers the three input frames it sees. `input` is [inFrames, channels]
// (time-major) or, when `channelMajor`, [channels, inFrames].
void convolve(const Linear& conv, const float* input, std::int64_t inFrames, std::int64_t channels, bool channelMajor,
              std::int64_t stride, std::vector<float>& columns, float* out) {
  const std::int64_t outFrames = inFrames / stride;
  columns.resize(outFrames * channels * 3);
  // On the runtime's threads: the gathered rows of the second convolution
  // take as many bytes as a layer's activations.
  parallelRows(outFrames, channels * 3, gatheredPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t t = first; t < last; ++t) {
      float* row = columns.data() + t * channels * 3;
      std::fill_n(row, channels * 3, 0.0f);
      for (std::int64_t j = 0; j < 3; ++j) {
        const std::int64_t source = t * stride + j - 1;
        if (source < 0 || source >= inFrames) continue;
        for (std::int64_t c = 0; c < channels; ++c) {
          row[c * 3 + j] = channelMajor ? input[c * inFrames + source] : input[source * channels + c];
        }
      }
    }
  });
  applyLinear(conv, columns.data(), outFrames, out);
  applyGelu(out, outFrames * conv.outFeatures);
}

// Activations of one window, kept per thread between calls: fresh buffers of
// this size would be page-faulted in anew on every window.
struct Activations {
  std::vector<float> columns, first, h, q, k, v, attended, hidden;
};

void ensureSize(std::vector<float>& buffer, std::int64_t size) {
  if (static_cast<std::int64_t>(buffer.size()) < size) buffer.resize(size);
}

}  // namespace

AudioEncoder::AudioEncoder(WhisperConfig config, const Safetensors::SafetensorsFile& weights) try
    : config_(std::move(config)) {
  const std::int64_t d = config_.dModel, ffn = config_.encoderFfnDim;
  conv1_ = loadConvolution(weights, "model.encoder.conv1", config_.numMelBins, d);
  conv2_ = loadConvolution(weights, "model.encoder.conv2", d, d);
  embedPositions_ = weights.read("model.encoder.embed_positions.weight", {config_.maxSourcePositions, d});
  for (std::int64_t i = 0; i < config_.encoderLayers; ++i) {
    const std::string prefix = "model.encoder.layers." + std::to_string(i);
    layers_.push_back(Layer{loadLayerNorm(weights, prefix + ".self_attn_layer_norm", d),
                            loadAttention(weights, prefix + ".self_attn", d),
                            loadLayerNorm(weights, prefix + ".final_layer_norm", d),
                            loadLinear(weights, prefix + ".fc1", d, ffn, true),
                            loadLinear(weights, prefix + ".fc2", ffn, d, true)});
  }
  layerNorm_ = loadLayerNorm(weights, "model.encoder.layer_norm", d);
} catch (const Safetensors::SafetensorsError& error) {
  throw weightsError(error);
}

EncoderOutput AudioEncoder::encode(const std::vector<float>& mel) const {
  const std::int64_t d = config_.dModel, frames = config_.maxSourcePositions, melFrames = config_.melFrames();
  if (static_cast<std::int64_t>(mel.size()) != config_.numMelBins * melFrames) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::tensorShapeMismatch, "input_features",
                              "mel input does not match the encoder's bins and frames");
  }
  thread_local Activations buffers;
  auto& [columns, first, h, q, k, v, attended, hidden] = buffers;
  ensureSize(first, melFrames * d);
  for (auto* buffer : {&h, &q, &k, &v, &attended}) ensureSize(*buffer, frames * d);
  ensureSize(hidden, frames * config_.encoderFfnDim);
  convolve(conv1_, mel.data(), melFrames, config_.numMelBins, true, 1, columns, first.data());
  EncoderOutput output{frames, d, std::vector<float>(frames * d)};
  float* x = output.values.data();
  convolve(conv2_, first.data(), melFrames, d, false, 2, columns, x);
  addInPlace(x, embedPositions_.data(), frames * d);

  for (const Layer& layer : layers_) {
    std::copy_n(x, frames * d, h.begin());
    applyLayerNorm(layer.selfAttnLayerNorm, h.data(), frames, d);
    applyLinear(layer.selfAttn.query, h.data(), frames, q.data());
    applyLinear(layer.selfAttn.key, h.data(), frames, k.data());
    applyLinear(layer.selfAttn.value, h.data(), frames, v.data());
    attend(q.data(), k.data(), v.data(), frames, frames, d, config_.encoderAttentionHeads, attended.data());
    applyLinear(layer.selfAttn.out, attended.data(), frames, h.data());
    addInPlace(x, h.data(), frames * d);

    std::copy_n(x, frames * d, h.begin());
    applyLayerNorm(layer.finalLayerNorm, h.data(), frames, d);
    applyLinear(layer.fc1, h.data(), frames, hidden.data());
    applyGelu(hidden.data(), frames * config_.encoderFfnDim);
    applyLinear(layer.fc2, hidden.data(), frames, h.data());
    addInPlace(x, h.data(), frames * d);
  }
  applyLayerNorm(layerNorm_, x, frames, d);
  return output;
}

WeightTotals AudioEncoder::weightTotals() const {
  WeightTotals totals;
  totals.add(conv1_);
  totals.add(conv2_);
  totals.add(embedPositions_);
  for (const Layer& layer : layers_) {
    totals.add(layer.selfAttnLayerNorm);
    totals.add(layer.selfAttn);
    totals.add(layer.finalLayerNorm);
    totals.add(layer.fc1);
    totals.add(layer.fc2);
  }
  totals.add(layerNorm_);
  return totals;
}

}  // namespace tolva::WhisperRuntime
