#include "Platform/WhisperRuntime/TextDecoder.hpp"

#include "Platform/WhisperRuntime/CheckpointWeights.hpp"
#include "Platform/WhisperRuntime/CrossAttention.hpp"
#include "Platform/WhisperRuntime/ParallelRows.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::WhisperRuntime {

using Kind = WhisperRuntimeError::Kind;

namespace {

// Consecutive positions self-attention sees, all from the cache or the
// step's own one: `first` is the position, `seen` its index among the seen.
struct SeenRun {
  std::int64_t first, count, seen;
  bool own;
};

// The least cached keys and values worth a thread of its own in
// self-attention: handing a step to the other threads costs several
// microseconds (measured), about what the calling thread takes to read a
// few hundred kilobytes of them.
constexpr std::int64_t cacheFloatsPerThread = 1 << 15;

// A step's working buffers, kept per thread from one token to the next.
struct StepBuffers {
  std::vector<float> x, h, q, attended, hidden, scores, headSum;
  std::vector<SeenRun> seenRuns;
};

}  // namespace

TextDecoder::TextDecoder(WhisperConfig config, const Safetensors::SafetensorsFile& weights) try
    : config_(std::move(config)) {
  const std::int64_t d = config_.dModel, ffn = config_.decoderFfnDim;
  embedTokens_ = loadLinear(weights, "model.decoder.embed_tokens", d, config_.vocabSize, false);
  embedPositions_ = weights.read("model.decoder.embed_positions.weight", {config_.maxTargetPositions, d});
  for (std::int64_t i = 0; i < config_.decoderLayers; ++i) {
    const std::string prefix = "model.decoder.layers." + std::to_string(i);
    layers_.push_back(Layer{loadLayerNorm(weights, prefix + ".self_attn_layer_norm", d),
                            loadAttention(weights, prefix + ".self_attn", d),
                            loadLayerNorm(weights, prefix + ".encoder_attn_layer_norm", d),
                            loadAttention(weights, prefix + ".encoder_attn", d),
                            loadLayerNorm(weights, prefix + ".final_layer_norm", d),
                            loadLinear(weights, prefix + ".fc1", d, ffn, true),
                            loadLinear(weights, prefix + ".fc2", ffn, d, true)});
  }
  layerNorm_ = loadLayerNorm(weights, "model.decoder.layer_norm", d);
  alignmentHeadsByLayer_.resize(config_.decoderLayers);
  for (const auto& [layer, head] : config_.alignmentHeads) alignmentHeadsByLayer_[layer].push_back(head);
  halfFrames_ = std::all_of(layers_.begin(), layers_.end(), [](const Layer& layer) {
    return layer.encoderAttn.key.weight.isHalf() && layer.encoderAttn.value.weight.isHalf();
  });
} catch (const Safetensors::SafetensorsError& error) {
  throw weightsError(error);
}

EncodedWindow TextDecoder::encodeWindow(EncoderOutput encoderOutput) const {
  const std::int64_t d = config_.dModel, frames = encoderOutput.frames;
  if (encoderOutput.dim != d || encoderOutput.values.size() != static_cast<std::size_t>(frames * d)) {
    throw WhisperRuntimeError(Kind::tensorShapeMismatch, "encoder_output", "encoder output width is not d_model");
  }
  const std::int64_t heads = config_.decoderAttentionHeads, headDim = d / heads;
  const auto size = static_cast<std::size_t>(config_.decoderLayers * frames * d);
  EncodedWindow window{std::move(encoderOutput), {}, {}};
  for (ProjectedFrames* target : {&window.crossKeys, &window.crossValues}) {
    if (halfFrames_) {
      target->halves.resize(size);
    } else {
      target->floats.resize(size);
    }
  }
  std::vector<float> projected(frames * d);
  const float* states = window.encoderOutput.values.data();
  for (std::int64_t l = 0; l < config_.decoderLayers; ++l) {
    for (const auto& [layer, target] : {std::pair{&layers_[l].encoderAttn.key, &window.crossKeys},
                                        std::pair{&layers_[l].encoderAttn.value, &window.crossValues}}) {
      applyLinear(*layer, states, frames, projected.data());
      // Head-major, so each step reads every head's block as one stream.
      const std::int64_t layerStart = l * frames * d;
      for (std::int64_t f = 0; f < frames; ++f) {
        for (std::int64_t head = 0; head < heads; ++head) {
          const float* from = projected.data() + f * d + head * headDim;
          const std::int64_t to = layerStart + (head * frames + f) * headDim;
          if (halfFrames_) {
            std::transform(from, from + headDim, target->halves.begin() + to, nearestHalf);
          } else {
            std::copy_n(from, headDim, target->floats.begin() + to);
          }
        }
      }
    }
  }
  return window;
}

KeyValueCache TextDecoder::emptyCache() const {
  const auto size = static_cast<std::size_t>(config_.decoderLayers * config_.kvCacheLength() * config_.dModel);
  return KeyValueCache{std::vector<float>(size, 0.0f), std::vector<float>(size, 0.0f)};
}

DecoderStepOutput TextDecoder::predict(std::int64_t tokenId, std::int64_t cacheLength, const KeyValueCache& cache,
                                       const std::vector<float>& cacheUpdateMask, const EncodedWindow& window,
                                       const std::vector<float>& keyPaddingMask) const {
  const std::int64_t d = config_.dModel, positions = config_.kvCacheLength(), frames = window.encoderOutput.frames;
  if (tokenId < 0 || tokenId >= config_.vocabSize) {
    throw WhisperRuntimeError(Kind::decoderInputPreparation, std::to_string(tokenId), "token id outside the vocabulary");
  }
  if (cacheLength < 0 || cacheLength >= positions ||
      cacheUpdateMask.size() != static_cast<std::size_t>(positions) ||
      keyPaddingMask.size() != static_cast<std::size_t>(positions) ||
      cache.keys.size() != static_cast<std::size_t>(config_.decoderLayers * positions * d) ||
      cache.values.size() != cache.keys.size() ||
      window.crossKeys.size() != static_cast<std::size_t>(config_.decoderLayers * frames * d) ||
      window.crossValues.size() != window.crossKeys.size() || window.crossKeys.halves.empty() == halfFrames_) {
    throw WhisperRuntimeError(Kind::decoderInputPreparation, std::to_string(cacheLength),
                              "decoder inputs do not match the cache length");
  }

  DecoderStepOutput output;
  output.keySlice.resize(config_.decoderLayers * d);
  output.valueSlice.resize(config_.decoderLayers * d);
  output.alignmentWeights.reserve(config_.alignmentHeads.size() * frames);

  thread_local StepBuffers buffers;
  // Named references rather than a structured binding: clang 14 lets no
  // lambda capture a binding.
  auto& x = buffers.x;
  auto& h = buffers.h;
  auto& q = buffers.q;
  auto& attended = buffers.attended;
  auto& hidden = buffers.hidden;
  auto& scores = buffers.scores;
  auto& headSum = buffers.headSum;
  auto& seenRuns = buffers.seenRuns;
  for (auto* buffer : {&x, &h, &q, &attended}) buffer->resize(d);
  hidden.resize(config_.decoderFfnDim);
  // The positions self-attention sees: a padded position's weight underflows
  // to exactly 0 after the softmax, so it is left out.
  constexpr float paddedPosition = -1e4f;
  seenRuns.clear();
  std::int64_t seen = 0;
  for (std::int64_t p = 0; p < positions; ++p) {
    if (keyPaddingMask[p] <= paddedPosition) continue;
    const bool own = cacheUpdateMask[p] != 0.0f;
    if (!own && !seenRuns.empty() && !seenRuns.back().own && seenRuns.back().first + seenRuns.back().count == p) {
      ++seenRuns.back().count;
    } else {
      seenRuns.push_back(SeenRun{p, 1, seen, own});
    }
    ++seen;
  }
  scores.resize(config_.decoderAttentionHeads * seen);
  headSum.resize(d);
  embedTokens_.weight.copyRow(tokenId, x.data());
  for (std::int64_t i = 0; i < d; ++i) x[i] += embedPositions_[cacheLength * d + i];

  for (std::int64_t l = 0; l < config_.decoderLayers; ++l) {
    const Layer& layer = layers_[l];
    float* newKey = output.keySlice.data() + l * d;
    float* newValue = output.valueSlice.data() + l * d;

    std::copy(x.begin(), x.end(), h.begin());
    applyLayerNorm(layer.selfAttnLayerNorm, h.data(), 1, d);
    applyLinears({{&layer.selfAttn.query, q.data()}, {&layer.selfAttn.key, newKey}, {&layer.selfAttn.value, newValue}},
                 h.data());
    const std::int64_t heads = config_.decoderAttentionHeads, headDim = d / heads;
    const float scale = 1.0f / std::sqrt(static_cast<float>(headDim));
    const float* cachedKeys = cache.keys.data() + l * positions * d;
    const float* cachedValues = cache.values.data() + l * positions * d;
    // Per head and run of seen positions, two matrix-vector products over
    // the cache's rows (or the step's own) where they lie; the heads share
    // the threads, each with its own scores and partial sums.
    const float* padding = keyPaddingMask.data();
    const float* query = q.data();
    float* allScores = scores.data();
    float* allSums = headSum.data();
    float* attendedHeads = attended.data();
    parallelRows(heads, seen * headDim * 2, cacheFloatsPerThread, [&](std::int64_t firstHead, std::int64_t lastHead) {
      for (std::int64_t head = firstHead; head < lastHead; ++head) {
        const std::int64_t offset = head * headDim;
        float* headScores = allScores + head * seen;
        float* partial = allSums + offset;
        // The cache holds each head's positions one after another; the
        // step's own key and value lie in its [dim] slices, a run of one
        // position, so the rows' stride is the head's width either way.
        const float* headKeys = cachedKeys + head * positions * headDim;
        const float* headValues = cachedValues + head * positions * headDim;
        for (const SeenRun& run : seenRuns) {
          const float* keys = run.own ? newKey + offset : headKeys + run.first * headDim;
          multiplyRows(keys, headDim, run.count, query + offset, headDim, headScores + run.seen);
          for (std::int64_t j = 0; j < run.count; ++j) {
            headScores[run.seen + j] = headScores[run.seen + j] * scale + padding[run.first + j];
          }
        }
        softmax(headScores, seen);
        float* sum = attendedHeads + offset;
        std::fill_n(sum, headDim, 0.0f);
        for (const SeenRun& run : seenRuns) {
          const float* values = run.own ? newValue + offset : headValues + run.first * headDim;
          weighRows(values, headDim, run.count, headScores + run.seen, headDim, partial);
          for (std::int64_t i = 0; i < headDim; ++i) sum[i] += partial[i];
        }
      }
    });
    applyLinear(layer.selfAttn.out, attended.data(), 1, h.data());
    for (std::int64_t i = 0; i < d; ++i) x[i] += h[i];

    std::copy(x.begin(), x.end(), h.begin());
    applyLayerNorm(layer.encoderAttnLayerNorm, h.data(), 1, d);
    applyLinear(layer.encoderAttn.query, h.data(), 1, q.data());
    for (std::int64_t i = 0; i < d; ++i) q[i] *= scale;
    const std::int64_t layerStart = l * frames * d;
    // This layer's alignment heads' weights go straight to the end of the output.
    const auto& weighedHeads = alignmentHeadsByLayer_[l];
    output.alignmentWeights.resize(output.alignmentWeights.size() + weighedHeads.size() * frames);
    float* weighed = output.alignmentWeights.data() + output.alignmentWeights.size() - weighedHeads.size() * frames;
    if (halfFrames_) {
      attendToFrames(window.crossKeys.halves.data() + layerStart, window.crossValues.halves.data() + layerStart, q.data(),
                     heads, frames, headDim, weighedHeads, weighed, attended.data());
    } else {
      attendToFrames(window.crossKeys.floats.data() + layerStart, window.crossValues.floats.data() + layerStart, q.data(),
                     heads, frames, headDim, weighedHeads, weighed, attended.data());
    }
    applyLinear(layer.encoderAttn.out, attended.data(), 1, h.data());
    for (std::int64_t i = 0; i < d; ++i) x[i] += h[i];

    std::copy(x.begin(), x.end(), h.begin());
    applyLayerNorm(layer.finalLayerNorm, h.data(), 1, d);
    applyLinears({{&layer.fc1, hidden.data(), true}}, h.data());
    applyLinear(layer.fc2, hidden.data(), 1, h.data());
    for (std::int64_t i = 0; i < d; ++i) x[i] += h[i];
  }
  applyLayerNorm(layerNorm_, x.data(), 1, d);
  output.logits.resize(config_.vocabSize);
  applyLinear(embedTokens_, x.data(), 1, output.logits.data());
  return output;
}

void TextDecoder::updateCache(KeyValueCache& cache, const DecoderStepOutput& step, std::int64_t position) const {
  const std::int64_t d = config_.dModel, positions = config_.kvCacheLength();
  if (position < 0 || position >= positions) {
    throw WhisperRuntimeError(Kind::decoderInputPreparation, std::to_string(position), "cache position outside the cache");
  }
  const std::int64_t heads = config_.decoderAttentionHeads, headDim = d / heads;
  for (std::int64_t l = 0; l < config_.decoderLayers; ++l) {
    for (std::int64_t head = 0; head < heads; ++head) {
      const std::int64_t from = l * d + head * headDim, to = ((l * heads + head) * positions + position) * headDim;
      std::copy_n(step.keySlice.data() + from, headDim, cache.keys.data() + to);
      std::copy_n(step.valueSlice.data() + from, headDim, cache.values.data() + to);
    }
  }
}

WeightTotals TextDecoder::weightTotals() const {
  WeightTotals totals;
  totals.add(embedTokens_);
  totals.add(embedPositions_);
  for (const Layer& layer : layers_) {
    totals.add(layer.selfAttnLayerNorm);
    totals.add(layer.selfAttn);
    totals.add(layer.encoderAttnLayerNorm);
    totals.add(layer.encoderAttn);
    totals.add(layer.finalLayerNorm);
    totals.add(layer.fc1);
    totals.add(layer.fc2);
  }
  totals.add(layerNorm_);
  return totals;
}

}  // namespace tolva::WhisperRuntime
