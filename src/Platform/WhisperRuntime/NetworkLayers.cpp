#include "Platform/WhisperRuntime/NetworkLayers.hpp"

#include "Platform/WhisperRuntime/AttentionKernels.hpp"
#include "Platform/WhisperRuntime/ParallelRows.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"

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
// A decoder step's matrix-vector products are bound by memory; handing a
// slice to a spinning pool thread costs a microsecond or two, about the time
// to read this many half-precision weights.
constexpr std::int64_t weightsPerThread = 1 << 15;
// Self-attention's query rows per task: the block's scores against 1,500
// keys (288 KB) and a head's keys or values (384 KB) fit a core's cache.
constexpr std::int64_t queriesPerBlock = 48;

}  // namespace

WeightMatrix::WeightMatrix(std::vector<float> values, std::int64_t rows, std::int64_t columns)
    : rows_(rows), columns_(columns) {
  std::vector<std::uint16_t> halves(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!exactHalf(values[i], halves[i])) {
      floats_ = std::move(values);
      return;
    }
  }
  halves_ = std::move(halves);
}

WeightMatrix::WeightMatrix(std::vector<std::uint16_t> halves, std::int64_t rows, std::int64_t columns)
    : rows_(rows), columns_(columns), halves_(std::move(halves)) {}

WeightMatrix WeightMatrix::load(const Safetensors::SafetensorsFile& file, const std::string& name,
                                const std::vector<std::int64_t>& shape, std::int64_t rows, std::int64_t columns) {
  if (auto halves = file.readHalves(name, shape)) return WeightMatrix(std::move(*halves), rows, columns);
  return WeightMatrix(file.read(name, shape), rows, columns);
}

std::int64_t WeightMatrix::storedBytes() const {
  return static_cast<std::int64_t>(floats_.size() * sizeof(float) + halves_.size() * sizeof(std::uint16_t));
}

void WeightMatrix::multiplyRows(std::int64_t first, std::int64_t last, const float* x, float* out) const {
  if (isHalf()) {
    WhisperRuntime::multiplyRows(halves_.data() + first * columns_, columns_, last - first, x, columns_, out);
  } else {
    WhisperRuntime::multiplyRows(floats_.data() + first * columns_, columns_, last - first, x, columns_, out);
  }
}

void WeightMatrix::multiplyRowsBeside(std::int64_t first, std::int64_t last, const WeightMatrix& beside,
                                      std::int64_t besideFirst, const float* x, float* out, float* besideOut) const {
  const std::int64_t count = last - first;
  if (isHalf() && beside.isHalf()) {
    WhisperRuntime::multiplyRowsBeside(halves_.data() + first * columns_, beside.halves_.data() + besideFirst * columns_,
                                       columns_, count, x, columns_, out, besideOut);
  } else if (!isHalf() && !beside.isHalf()) {
    WhisperRuntime::multiplyRowsBeside(floats_.data() + first * columns_, beside.floats_.data() + besideFirst * columns_,
                                       columns_, count, x, columns_, out, besideOut);
  } else {
    multiplyRows(first, last, x, out);
    beside.multiplyRows(besideFirst, besideFirst + count, x, besideOut);
  }
}

void WeightMatrix::copyRow(std::int64_t r, float* out) const {
  if (isHalf()) {
    widen(halves_.data() + r * columns_, columns_, out);
  } else {
    std::copy_n(floats_.data() + r * columns_, columns_, out);
  }
}

const float* WeightMatrix::floats(std::vector<float>& scratch) const {
  if (!isHalf()) return floats_.data();
  scratch.resize(halves_.size());
  // On the runtime's threads: done once per product, on the calling thread
  // alone it left the other cores idle between the encoder's products.
  parallelRows(rows_, columns_ * 4, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    widen(halves_.data() + first * columns_, (last - first) * columns_, scratch.data() + first * columns_);
  });
  return scratch.data();
}

void WeightTotals::add(const std::vector<float>& values) {
  count += static_cast<std::int64_t>(values.size());
  bytes += static_cast<std::int64_t>(values.size() * sizeof(float));
}

void WeightTotals::add(const WeightMatrix& matrix) {
  count += matrix.rows() * matrix.columns();
  bytes += matrix.storedBytes();
}

void WeightTotals::add(const Linear& layer) {
  add(layer.weight);
  add(layer.bias);
}

void WeightTotals::add(const LayerNorm& norm) {
  add(norm.weight);
  add(norm.bias);
}

void WeightTotals::add(const AttentionWeights& attention) {
  for (const Linear* layer : {&attention.query, &attention.key, &attention.value, &attention.out}) add(*layer);
}

Linear loadLinear(const Safetensors::SafetensorsFile& file, const std::string& prefix, std::int64_t in, std::int64_t out, bool hasBias) {
  Linear layer;
  layer.inFeatures = in;
  layer.outFeatures = out;
  layer.weight = WeightMatrix::load(file, prefix + ".weight", {out, in}, out, in);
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
  if (rows == 1) {
    applyLinears({{&layer, out}}, x);
    return;
  }
  // Widened per call into this thread's scratch: small beside the product.
  thread_local std::vector<float> widened;
  const auto in = static_cast<int>(layer.inFeatures), outFeatures = static_cast<int>(layer.outFeatures);
  cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(rows), outFeatures, in, 1.0f, x, in,
              layer.weight.floats(widened), in, 0.0f, out, outFeatures);
  if (layer.bias.empty()) return;
  parallelRows(rows, layer.outFeatures, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t r = first; r < last; ++r) {
      float* row = out + r * layer.outFeatures;
      for (std::int64_t c = 0; c < layer.outFeatures; ++c) row[c] += layer.bias[c];
    }
  });
}

void applyLinears(std::initializer_list<LinearOutput> outputs, const float* x) {
  std::int64_t rows = 0;
  for (const LinearOutput& output : outputs) rows += output.layer->outFeatures;
  // Our own kernels on the runtime's pool rather than the library's threads:
  // a step makes dozens of these calls, and the library's per-call hand-offs
  // cost more than the products. Row i of all the outputs' rows is read
  // beside row i + half, two runs far apart, which one core reads faster
  // than one run. The bias and GELU are applied by the thread that wrote
  // the rows, while they are still in its cache.
  const std::int64_t half = (rows + 1) / 2;
  // The output holding row `row` of all the outputs' rows, and the row's index in it.
  auto locate = [&](std::int64_t row) {
    for (const LinearOutput& output : outputs) {
      if (row < output.layer->outFeatures) return std::pair{&output, row};
      row -= output.layer->outFeatures;
    }
    return std::pair{static_cast<const LinearOutput*>(nullptr), row};
  };
  auto finish = [](const LinearOutput& output, std::int64_t begin, std::int64_t end) {
    const Linear& layer = *output.layer;
    if (!layer.bias.empty()) {
      for (std::int64_t r = begin; r < end; ++r) output.out[r] += layer.bias[r];
    }
    if (output.thenGelu) gelu(output.out + begin, end - begin);
  };
  parallelRows(half, 2 * outputs.begin()->layer->inFeatures, weightsPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t row = first; row < last;) {
      const auto [output, at] = locate(row);
      const auto [beside, besideAt] = locate(row + half);
      std::int64_t count = std::min(last - row, output->layer->outFeatures - at);
      if (beside == nullptr) {  // an odd count's middle row has none beside it
        output->layer->weight.multiplyRows(at, at + count, x, output->out + at);
        finish(*output, at, at + count);
      } else {
        count = std::min(count, beside->layer->outFeatures - besideAt);
        output->layer->weight.multiplyRowsBeside(at, at + count, beside->layer->weight, besideAt, x, output->out + at,
                                                 beside->out + besideAt);
        finish(*output, at, at + count);
        finish(*beside, besideAt, besideAt + count);
      }
      row += count;
    }
  });
}

void applyLayerNorm(const LayerNorm& norm, float* x, std::int64_t rows, std::int64_t dim) {
  parallelRows(rows, dim * 4, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t r = first; r < last; ++r) layerNorm(x + r * dim, dim, norm.weight.data(), norm.bias.data(), 1e-5);
  });
}

void applyGelu(float* x, std::int64_t count) {
  parallelRows(count, 16, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) { gelu(x + first, last - first); });
}

void addInPlace(float* x, const float* y, std::int64_t count) {
  parallelRows(count, 2, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t i = first; i < last; ++i) x[i] += y[i];
  });
}

void softmax(float* x, std::int64_t count) {
  float top = -std::numeric_limits<float>::infinity();
  for (std::int64_t c = 0; c < count; ++c) top = std::max(top, x[c]);
  if (top == -std::numeric_limits<float>::infinity()) {  // nothing to attend to
    std::fill(x, x + count, 0.0f);
    return;
  }
  const float scale = 1.0f / exponentiate(x, count, top);
  for (std::int64_t c = 0; c < count; ++c) x[c] *= scale;
}

void attend(const float* q, const float* k, const float* v, std::int64_t queryRows, std::int64_t keyRows,
            std::int64_t dim, std::int64_t heads, float* out) {
  const std::int64_t headDim = dim / heads, keyStride = (keyRows + keyPadding - 1) / keyPadding * keyPadding;
  thread_local std::vector<float> keysByColumnBuffer;
  keysByColumnBuffer.resize(dim * keyStride);
  // By pointer: in the pool's threads the name would be their own buffer.
  float* keysByColumn = keysByColumnBuffer.data();
  parallelRows(dim, keyRows * 2, elementWorkPerThread, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t c = first; c < last; ++c) {
      float* column = keysByColumn + c * keyStride;
      for (std::int64_t j = 0; j < keyRows; ++j) column[j] = k[j * dim + c];
      std::fill(column + keyRows, column + keyStride, 0.0f);
    }
  });
  const std::int64_t blocks = (queryRows + queriesPerBlock - 1) / queriesPerBlock;
  const float scale = 1.0f / std::sqrt(static_cast<float>(headDim));
  parallelRows(heads * blocks, queriesPerBlock * keyRows * headDim * 4, elementWorkPerThread,
               [&](std::int64_t first, std::int64_t last) {
    thread_local std::vector<float> scores;
    scores.resize(queriesPerBlock * keyStride);
    for (std::int64_t task = first; task < last; ++task) {
      const std::int64_t head = task / blocks, row = task % blocks * queriesPerBlock, offset = head * headDim;
      attendHeadBlock({q + row * dim + offset, dim, keysByColumn + offset * keyStride, keyStride, v + offset, dim,
                       std::min(queriesPerBlock, queryRows - row), keyRows, headDim, scale, scores.data(),
                       out + row * dim + offset, dim});
    }
  });
}

}  // namespace tolva::WhisperRuntime
