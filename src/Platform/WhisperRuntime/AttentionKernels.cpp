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

// Both of attention's products: c = (a · b) × each row's scale, for a's
// rows [rows, depth] and b's [depth, columns], all row-major with strides.
struct Product {
  const float* a;
  std::int64_t aStride;
  const float* b;
  std::int64_t bStride;
  std::int64_t rows, depth;
  const float* rowScales;  // row r's at r × scaleStride: 0 for one scale for all
  std::int64_t scaleStride;
  float* c;
  std::int64_t cStride;
};

// `Rows` rows from `row` and `Columns` vectors of columns from `column`,
// each sum in a register of its own.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) void productTile(const Product& p, std::int64_t row, std::int64_t column) {
  Vector sums[Rows][Columns] = {};
  for (std::int64_t i = 0; i < p.depth; ++i) {
    Vector b[Columns];
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) load(b[v], p.b + i * p.bStride + column + v * lanes<Vector>);
#pragma GCC unroll 8
    for (int r = 0; r < Rows; ++r) {
      const Vector a = Vector{} + p.a[(row + r) * p.aStride + i];
#pragma GCC unroll 8
      for (int v = 0; v < Columns; ++v) sums[r][v] += a * b[v];
    }
  }
#pragma GCC unroll 8
  for (int r = 0; r < Rows; ++r) {
    const float scale = p.rowScales[(row + r) * p.scaleStride];
#pragma GCC unroll 8
    for (int v = 0; v < Columns; ++v) {
      store(p.c + (row + r) * p.cStride + column + v * lanes<Vector>, Vector(sums[r][v] * scale));
    }
  }
}

// Columns from `column` while a whole tile's fit before `end`, over all the
// rows, `Rows` at a time and then one at a time; returns the first column
// left over.
template <class Vector, int Rows, int Columns>
inline __attribute__((always_inline)) std::int64_t productColumns(const Product& p, std::int64_t column,
                                                                  std::int64_t end) {
  constexpr std::int64_t width = Columns * lanes<Vector>;
  for (; column + width <= end; column += width) {
    std::int64_t row = 0;
    for (; row + Rows <= p.rows; row += Rows) productTile<Vector, Rows, Columns>(p, row, column);
    for (; row < p.rows; ++row) productTile<Vector, 1, Columns>(p, row, column);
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
// for the output), then the weighted values: the head's columns `WeighColumns`
// vectors at a time, then one vector, then one float at a time.
template <class Vector, int ScoreRows, int ScoreColumns, int WeighRows, int WeighColumns>
inline __attribute__((always_inline)) void attend(const HeadBlock& b) {
  // The scores' tiles run on past the last key into the padding.
  constexpr std::int64_t keysAtOnce = ScoreColumns * lanes<Vector>;
  static_assert(keyPadding % keysAtOnce == 0);
  const std::int64_t paddedKeys = (b.keys + keysAtOnce - 1) / keysAtOnce * keysAtOnce;
  const Product scores{b.queries, b.queryStride, b.keysByColumn, b.keyStride, b.rows, b.width, &b.scale, 0, b.scores,
                       b.keyStride};
  productColumns<Vector, ScoreRows, ScoreColumns>(scores, 0, paddedKeys);
  thread_local std::vector<float> inverseSums;
  inverseSums.resize(b.rows);
  for (std::int64_t r = 0; r < b.rows; ++r) {
    float* row = b.scores + r * b.keyStride;
    inverseSums[r] = 1.0f / exponentiate(row, b.keys, maximum<Vector>(row, b.keys));
  }
  const Product weighed{b.scores, b.keyStride, b.values, b.valueStride, b.rows, b.keys, inverseSums.data(), 1, b.out,
                        b.outStride};
  std::int64_t column = productColumns<Vector, WeighRows, WeighColumns>(weighed, 0, b.width);
  column = productColumns<Vector, WeighRows, 1>(weighed, column, b.width);
  productColumns<float, WeighRows, 1>(weighed, column, b.width);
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
