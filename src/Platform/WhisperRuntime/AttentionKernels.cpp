#include "Platform/WhisperRuntime/AttentionKernels.hpp"

#include "Platform/WhisperRuntime/KernelTargets.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"

#include <algorithm>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

// One code for every build: plain floats for the portable one, the
// compiler's vector types for the others, which become the processor's
// registers once inlined into a function built for its instruction set.
typedef float Floats8 __attribute__((vector_size(32)));
typedef float Floats16 __attribute__((vector_size(64)));

template <class Vector>
constexpr std::int64_t lanes = sizeof(Vector) / sizeof(float);

// Unaligned: the rows are not kept on vector boundaries. By reference, as
// vectors passed by value would be at another width outside these builds.
template <class Vector>
inline __attribute__((always_inline)) void load(Vector& v, const float* p) {
  __builtin_memcpy(&v, p, sizeof v);
}

template <class Vector>
inline __attribute__((always_inline)) void store(float* p, const Vector& v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// scores[row + r][key + …] = scale × q_(row + r) · k_(key + …) for `Rows`
// rows and `Columns` vectors of keys, each sum in a register of its own.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) void scoreTile(const HeadBlock& b, std::int64_t row, std::int64_t key) {
  Vector sums[Rows][Columns] = {};
  for (std::int64_t c = 0; c < b.width; ++c) {
    const float* keys = b.keysByColumn + c * b.keyStride + key;
    Vector key[Columns];
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) load(key[v], keys + v * lanes<Vector>);
#pragma GCC unroll 8
    for (int r = 0; r < Rows; ++r) {
      const Vector query = Vector{} + b.queries[(row + r) * b.queryStride + c];
#pragma GCC unroll 8
      for (int v = 0; v < Columns; ++v) sums[r][v] += query * key[v];
    }
  }
#pragma GCC unroll 8
  for (int r = 0; r < Rows; ++r) {
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) {
      store(b.scores + (row + r) * b.keyStride + key + v * lanes<Vector>, Vector(sums[r][v] * b.scale));
    }
  }
}

// out[row + r][column + …] = Σ_j weights[row + r][j] × v_j[column + …] for
// `Rows` rows and `Columns` vectors of the head's columns.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) void weighTile(const HeadBlock& b, const float* inverseSums, std::int64_t row,
                                                     std::int64_t column) {
  Vector sums[Rows][Columns] = {};
  for (std::int64_t j = 0; j < b.keys; ++j) {
    const float* value = b.values + j * b.valueStride + column;
    Vector values[Columns];
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) load(values[v], value + v * lanes<Vector>);
#pragma GCC unroll 8
    for (int r = 0; r < Rows; ++r) {
      const Vector weight = Vector{} + b.scores[(row + r) * b.keyStride + j];
#pragma GCC unroll 8
      for (int v = 0; v < Columns; ++v) sums[r][v] += weight * values[v];
    }
  }
#pragma GCC unroll 8
  for (int r = 0; r < Rows; ++r) {
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) {
      store(b.out + (row + r) * b.outStride + column + v * lanes<Vector>, Vector(sums[r][v] * inverseSums[r]));
    }
  }
}

// One column of score tiles: the block's rows `Rows` at a time, then one at
// a time.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) void scoreColumn(const HeadBlock& b, std::int64_t key) {
  std::int64_t row = 0;
  for (; row + Rows <= b.rows; row += Rows) scoreTile<Vector, Rows, Columns>(b, row, key);
  for (; row < b.rows; ++row) scoreTile<Vector, 1, Columns>(b, row, key);
}

// The head's columns from `column` on, `Columns` vectors at a time, over
// all the block's rows; returns the first column left over.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) std::int64_t weighColumns(const HeadBlock& b, const float* inverseSums,
                                                                std::int64_t column) {
  constexpr std::int64_t width = Columns * lanes<Vector>;
  for (; column + width <= b.width; column += width) {
    std::int64_t row = 0;
    for (; row + Rows <= b.rows; row += Rows) weighTile<Vector, Rows, Columns>(b, inverseSums + row, row, column);
    for (; row < b.rows; ++row) weighTile<Vector, 1, Columns>(b, inverseSums + row, row, column);
  }
  return column;
}

template <class Vector>
inline __attribute__((always_inline)) float maximum(const float* x, std::int64_t count) {
  float top = x[0];
  std::int64_t i = 0;
  if (count >= lanes<Vector>) {
    Vector tops;
    load(tops, x);
    for (i = lanes<Vector>; i + lanes<Vector> <= count; i += lanes<Vector>) {
      Vector next;
      load(next, x + i);
      tops = next > tops ? next : tops;
    }
    float each[lanes<Vector>];
    store(each, tops);
    for (const float value : each) top = std::max(top, value);
  }
  for (; i < count; ++i) top = std::max(top, x[i]);
  return top;
}

// Scores, then each row's softmax left unnormalised (its sum's inverse kept
// for the output), then the weighted values: the head's columns `Columns`
// vectors at a time, then one vector, then one float at a time.
template <class Vector, int ScoreRows, int ScoreColumns, int WeighRows, int WeighColumns>
inline __attribute__((always_inline)) void attend(const HeadBlock& b) {
  constexpr std::int64_t keysAtOnce = ScoreColumns * lanes<Vector>;
  static_assert(keyPadding % keysAtOnce == 0);
  for (std::int64_t key = 0; key < b.keys; key += keysAtOnce) scoreColumn<Vector, ScoreRows, ScoreColumns>(b, key);
  thread_local std::vector<float> inverseSums;
  inverseSums.resize(b.rows);
  for (std::int64_t r = 0; r < b.rows; ++r) {
    float* scores = b.scores + r * b.keyStride;
    inverseSums[r] = 1.0f / exponentiate(scores, b.keys, maximum<Vector>(scores, b.keys));
  }
  std::int64_t column = weighColumns<Vector, WeighRows, WeighColumns>(b, inverseSums.data(), 0);
  column = weighColumns<Vector, WeighRows, 1>(b, inverseSums.data(), column);
  weighColumns<float, WeighRows, 1>(b, inverseSums.data(), column);
}

void attendPortable(const HeadBlock& b) { attend<float, 4, 4, 4, 4>(b); }

#if defined(__x86_64__)
TOLVA_AVX2 void attendAvx2(const HeadBlock& b) { attend<Floats8, 6, 2, 6, 2>(b); }
TOLVA_AVX512 void attendAvx512(const HeadBlock& b) { attend<Floats16, 6, 4, 6, 4>(b); }
#endif

}  // namespace

void attendHeadBlock(const HeadBlock& block) {
  switch (kernelPath()) {
#if defined(__x86_64__)
    case KernelPath::avx512: return attendAvx512(block);
    case KernelPath::avx2: return attendAvx2(block);
#endif
    default: return attendPortable(block);
  }
}

}  // namespace tolva::WhisperRuntime
