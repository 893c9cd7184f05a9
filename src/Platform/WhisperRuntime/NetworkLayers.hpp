#pragma once
// The building blocks both Whisper networks share, over row-major float32
// buffers: linear layers (cblas_sgemm for many rows, our own matrix-vector
// kernels for one), layer norm, GELU and multi-head attention. Weights keep
// the checkpoint's layout ([out, in]) and its precision.
#include "Platform/Safetensors/SafetensorsFile.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

// A [rows, columns] weight matrix held as half precision when every value
// is one (as in a half-precision checkpoint), else as float32: a decoder
// step streams every weight once, so half the bytes is half the time.
class WeightMatrix {
 public:
  WeightMatrix() = default;
  WeightMatrix(std::vector<float> values, std::int64_t rows, std::int64_t columns);
  WeightMatrix(std::vector<std::uint16_t> halves, std::int64_t rows, std::int64_t columns);
  // A half-precision tensor is read straight into the matrix, with no float
  // copy beside it while loading; other types are read as float first.
  static WeightMatrix load(const Safetensors::SafetensorsFile& file, const std::string& name,
                           const std::vector<std::int64_t>& shape, std::int64_t rows, std::int64_t columns);

  std::int64_t rows() const { return rows_; }
  std::int64_t columns() const { return columns_; }
  bool isHalf() const { return !halves_.empty(); }
  std::int64_t storedBytes() const;

  // out[r - first] = row r · x for first <= r < last.
  void multiplyRows(std::int64_t first, std::int64_t last, const float* x, float* out) const;
  // The same, read side by side with as many rows of `beside` (of the same
  // width) from `besideFirst` into `besideOut`.
  void multiplyRowsBeside(std::int64_t first, std::int64_t last, const WeightMatrix& beside, std::int64_t besideFirst,
                          const float* x, float* out, float* besideOut) const;
  // Row r widened to float32.
  void copyRow(std::int64_t r, float* out) const;
  // The whole matrix as float32: the stored values, or `scratch` widened.
  const float* floats(std::vector<float>& scratch) const;

 private:
  std::int64_t rows_ = 0;
  std::int64_t columns_ = 0;
  std::vector<float> floats_;
  std::vector<std::uint16_t> halves_;
};

struct Linear {
  std::int64_t inFeatures = 0;
  std::int64_t outFeatures = 0;
  WeightMatrix weight;      // [outFeatures, inFeatures]
  std::vector<float> bias;  // [outFeatures], empty when the layer has none
};

struct LayerNorm {
  std::vector<float> weight;
  std::vector<float> bias;
};

// One attention block as the checkpoint names it: q_proj, k_proj (no bias), v_proj, out_proj.
struct AttentionWeights {
  Linear query, key, value, out;
};

// How many weights a network holds and the bytes they take in memory.
struct WeightTotals {
  std::int64_t count = 0;
  std::int64_t bytes = 0;

  void add(const std::vector<float>& values);
  void add(const WeightMatrix& matrix);
  void add(const Linear& layer);
  void add(const LayerNorm& norm);
  void add(const AttentionWeights& attention);
};

Linear loadLinear(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t in, std::int64_t out, bool hasBias);
LayerNorm loadLayerNorm(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim);
AttentionWeights loadAttention(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t dim);

// out[rows, outFeatures] = x[rows, inFeatures] · weightᵀ + bias.
void applyLinear(const Linear& layer, const float* x, std::int64_t rows, float* out);

// One product of `applyLinears`: `layer` times the shared input, into `out`,
// then through GELU if asked.
struct LinearOutput {
  const Linear* layer;
  float* out;
  bool thenGelu = false;
};
// out = weight · x + bias for several layers of the same input width over
// one input vector, shared over the threads as one step: a decoder step's
// query, key and value projections in one hand-off instead of three.
void applyLinears(std::initializer_list<LinearOutput> outputs, const float* x);
// In place over `rows` rows of width `dim`; eps 1e-5 as the checkpoints were trained with.
void applyLayerNorm(const LayerNorm& norm, float* x, std::int64_t rows, std::int64_t dim);
// Exact (erf) GELU in place.
void applyGelu(float* x, std::int64_t count);
// x[i] += y[i] for i < count.
void addInPlace(float* x, const float* y, std::int64_t count);
// Softmax of one row on the calling thread.
void softmax(float* x, std::int64_t count);

// Full attention of `queryRows` queries over `keyRows` keys for `heads` heads
// of width dim / heads, on already projected q, k, v ([rows, dim] each).
// Writes [queryRows, dim] to `out`.
void attend(const float* q, const float* k, const float* v, std::int64_t queryRows, std::int64_t keyRows,
            std::int64_t dim, std::int64_t heads, float* out);

}  // namespace tolva::WhisperRuntime
