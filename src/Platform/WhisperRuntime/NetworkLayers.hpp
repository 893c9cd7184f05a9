#pragma once
// The building blocks both Whisper networks share, over row-major float32
// buffers: linear layers (cblas_sgemm / cblas_sgemv), layer norm, GELU and
// multi-head attention. Weights keep the checkpoint's layout ([out, in]).
#include "Platform/Safetensors/SafetensorsFile.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

struct Linear {
  std::int64_t inFeatures = 0;
  std::int64_t outFeatures = 0;
  std::vector<float> weight;  // [outFeatures, inFeatures]
  std::vector<float> bias;    // [outFeatures], empty when the layer has none
};

struct LayerNorm {
  std::vector<float> weight;
  std::vector<float> bias;
};

// One attention block as the checkpoint names it: q_proj, k_proj (no bias), v_proj, out_proj.
struct AttentionWeights {
  Linear query, key, value, out;
};

Linear loadLinear(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t in, std::int64_t out, bool hasBias);
LayerNorm loadLayerNorm(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim);
AttentionWeights loadAttention(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim);

// out[rows, outFeatures] = x[rows, inFeatures] · weightᵀ + bias.
void applyLinear(const Linear& layer, const float* x, std::int64_t rows, float* out);
// The inner product of two arrays of `count` floats.
float dot(const float* a, const float* b, std::int64_t count);
// In place over `rows` rows of width `dim`; eps 1e-5 as the checkpoints were trained with.
void applyLayerNorm(const LayerNorm& norm, float* x, std::int64_t rows, std::int64_t dim);
// Exact (erf) GELU in place.
void applyGelu(float* x, std::int64_t count);
// Softmax of each row in place; a row of -inf only becomes zeros.
void softmaxRows(float* x, std::int64_t rows, std::int64_t cols);

// Full attention of `queryRows` queries over `keyRows` keys for `heads` heads
// of width dim / heads, on already projected q, k, v ([rows, dim] each).
// Writes [queryRows, dim] to `out`. `scores` is scratch of queryRows × keyRows.
void attend(const float* q, const float* k, const float* v, std::int64_t queryRows, std::int64_t keyRows,
            std::int64_t dim, std::int64_t heads, float* scores, float* out);

}  // namespace tolva::WhisperRuntime
