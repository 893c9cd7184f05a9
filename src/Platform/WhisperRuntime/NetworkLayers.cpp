#include "Platform/WhisperRuntime/NetworkLayers.hpp"

#include "Platform/WhisperRuntime/ParallelRows.hpp"

#include <cblas.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

// Element-wise work on the encoder's [1500, …] activations would otherwise
// run on one core between the multi-threaded matrix products.
constexpr std::int64_t elementWorkPerThread = 1 << 16;
// A decoder step's matrix-vector products are bound by memory: a thread is
// worth starting only for a few megabytes of weights.
constexpr std::int64_t weightsPerThread = 1 << 19;

}  // namespace

Linear loadLinear(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t in, std::int64_t out, bool hasBias) {
  Linear layer;
  layer.inFeatures = in;
  layer.outFeatures = out;
  layer.weight = file.read(prefix + ".weight", {out, in});
  if (hasBias) layer.bias = file.read(prefix + ".bias", {out});
  return layer;
}

LayerNorm loadLayerNorm(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim) {
  return LayerNorm{file.read(prefix + ".weight", {dim}), file.read(prefix + ".bias", {dim})};
}

AttentionWeights loadAttention(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim) {
  return AttentionWeights{loadLinear(file, prefix + ".q_proj", dim, dim, true),
                          loadLinear(file, prefix + ".k_proj", dim, dim, false),
                          loadLinear(file, prefix + ".v_proj", dim, dim, true),
                          loadLinear(file, prefix + ".out_proj", dim, dim, true)};
}

void applyLinear(const Linear& layer, const float* x, std::int64_t rows, float* out) {
  const auto in = static_cast<int>(layer.inFeatures), outFeatures = static_cast<int>(layer.outFeatures);
  if (rows == 1) {
    // Our own threads rather than the library's: a step makes dozens of these
    // calls, and per-call thread hand-offs cost more than the products.
    parallelRows(layer.outFeatures, layer.inFeatures, weightsPerThread, [&](std::int64_t first, std::int64_t last) {
      for (std::int64_t r = first; r < last; ++r) out[r] = dot(layer.weight.data() + r * layer.inFeatures, x, layer.inFeatures);
    });
  } else {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(rows), outFeatures, in, 1.0f, x, in,
                layer.weight.data(), in, 0.0f, out, outFeatures);
  }
  if (layer.bias.empty()) return;
  for (std::int64_t r = 0; r < rows; ++r) {
    float* row = out + r * layer.outFeatures;
    for (std::int64_t c = 0; c < layer.outFeatures; ++c) row[c] += layer.bias[c];
  }
}

float dot(const float* a, const float* b, std::int64_t count) {
  // Eight independent sums, so the loop vectorises and is not held to one add per cycle.
  float partial[8] = {};
  std::int64_t i = 0;
  for (; i + 8 <= count; i += 8) {
    for (int k = 0; k < 8; ++k) partial[k] += a[i + k] * b[i + k];
  }
  float sum = ((partial[0] + partial[1]) + (partial[2] + partial[3])) + ((partial[4] + partial[5]) + (partial[6] + partial[7]));
  for (; i < count; ++i) sum += a[i] * b[i];
  return sum;
}

void applyLayerNorm(const LayerNorm& norm, float* x, std::int64_t rows, std::int64_t dim) {
  parallelRows(rows, dim * 4, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t r = first; r < last; ++r) {
      float* row = x + r * dim;
      double mean = 0;
      for (std::int64_t i = 0; i < dim; ++i) mean += row[i];
      mean /= static_cast<double>(dim);
      double variance = 0;
      for (std::int64_t i = 0; i < dim; ++i) variance += (row[i] - mean) * (row[i] - mean);
      variance /= static_cast<double>(dim);
      const auto scale = static_cast<float>(1.0 / std::sqrt(variance + 1e-5));
      const auto center = static_cast<float>(mean);
      for (std::int64_t i = 0; i < dim; ++i) row[i] = (row[i] - center) * scale * norm.weight[i] + norm.bias[i];
    }
  });
}

void applyGelu(float* x, std::int64_t count) {
  parallelRows(count, 16, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t i = first; i < last; ++i) x[i] = 0.5f * x[i] * (1.0f + std::erf(x[i] * 0.70710678118654752f));
  });
}

void softmaxRows(float* x, std::int64_t rows, std::int64_t cols) {
  parallelRows(rows, cols * 8, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t r = first; r < last; ++r) {
      float* row = x + r * cols;
      const float top = *std::max_element(row, row + cols);
      if (top == -std::numeric_limits<float>::infinity()) {  // nothing to attend to
        std::fill(row, row + cols, 0.0f);
        continue;
      }
      float sum = 0;
      for (std::int64_t c = 0; c < cols; ++c) sum += (row[c] = std::exp(row[c] - top));
      const float scale = 1.0f / sum;
      for (std::int64_t c = 0; c < cols; ++c) row[c] *= scale;
    }
  });
}

void attend(const float* q, const float* k, const float* v, std::int64_t queryRows, std::int64_t keyRows,
            std::int64_t dim, std::int64_t heads, float* scores, float* out) {
  const std::int64_t headDim = dim / heads;
  const float scale = 1.0f / std::sqrt(static_cast<float>(headDim));
  const auto m = static_cast<int>(queryRows), n = static_cast<int>(keyRows), hd = static_cast<int>(headDim),
             ld = static_cast<int>(dim);
  for (std::int64_t h = 0; h < heads; ++h) {
    const std::int64_t offset = h * headDim;
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, m, n, hd, scale, q + offset, ld, k + offset, ld, 0.0f,
                scores, n);
    softmaxRows(scores, queryRows, keyRows);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, hd, n, 1.0f, scores, n, v + offset, ld, 0.0f,
                out + offset, ld);
  }
}

}  // namespace tolva::WhisperRuntime
