#include "Platform/WhisperRuntime/VectorKernels.hpp"

#include "Platform/WhisperRuntime/KernelTargets.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <type_traits>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace tolva::WhisperRuntime {
namespace {

// Below this distance under the shift, e^x is under float32's smallest
// normal number: counted as 0 so a masked position weighs nothing.
constexpr float exponentFloor = -87.0f;

float halfToFloat(std::uint16_t half) {
  const std::uint32_t sign = (half & 0x8000u) << 16;
  std::uint32_t exponent = (half >> 10) & 0x1fu;
  std::uint32_t mantissa = half & 0x3ffu;
  if (exponent == 0x1f) return std::bit_cast<float>(sign | 0x7f800000u | (mantissa << 13));
  if (exponent != 0) return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
  if (mantissa == 0) return std::bit_cast<float>(sign);
  exponent = 113;  // a subnormal half becomes a normal float
  while ((mantissa & 0x400u) == 0) {
    mantissa <<= 1;
    --exponent;
  }
  return std::bit_cast<float>(sign | (exponent << 23) | ((mantissa & 0x3ffu) << 13));
}

// Eight independent sums, so the loop is not held to one add at a time.
template <class Value, class Widen>
float portableDot(const Value* row, const float* x, std::int64_t width, Widen widenValue) {
  float partial[8] = {};
  std::int64_t i = 0;
  for (; i + 8 <= width; i += 8) {
    for (int k = 0; k < 8; ++k) partial[k] += widenValue(row[i + k]) * x[i + k];
  }
  float sum = ((partial[0] + partial[1]) + (partial[2] + partial[3])) + ((partial[4] + partial[5]) + (partial[6] + partial[7]));
  for (; i < width; ++i) sum += widenValue(row[i]) * x[i];
  return sum;
}

struct Kernels {
  void (*multiplyFloats)(const float*, std::int64_t, std::int64_t, const float*, std::int64_t, float*);
  void (*multiplyHalves)(const std::uint16_t*, std::int64_t, std::int64_t, const float*, std::int64_t, float*);
  void (*multiplyFloatsBeside)(const float*, const float*, std::int64_t, std::int64_t, const float*, std::int64_t, float*,
                               float*);
  void (*multiplyHalvesBeside)(const std::uint16_t*, const std::uint16_t*, std::int64_t, std::int64_t, const float*,
                               std::int64_t, float*, float*);
  void (*weighFloats)(const float*, std::int64_t, std::int64_t, const float*, std::int64_t, float*);
  void (*weighHalves)(const std::uint16_t*, std::int64_t, std::int64_t, const float*, std::int64_t, float*);
  float (*exponentiate)(float*, std::int64_t, float);
  void (*gelu)(float*, std::int64_t);
  void (*layerNorm)(float*, std::int64_t, const float*, const float*, double);
  void (*widen)(const std::uint16_t*, std::int64_t, float*);
};

namespace portable {

void multiplyFloats(const float* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width, float* out) {
  for (std::int64_t r = 0; r < count; ++r) out[r] = portableDot(rows + r * stride, x, width, [](float v) { return v; });
}

void multiplyHalves(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                    float* out) {
  for (std::int64_t r = 0; r < count; ++r) out[r] = portableDot(rows + r * stride, x, width, halfToFloat);
}

template <class Value>
void multiplyBeside(const Value* rows, const Value* beside, std::int64_t stride, std::int64_t count, const float* x,
                    std::int64_t width, float* out, float* besideOut) {
  if constexpr (std::is_same_v<Value, float>) {
    multiplyFloats(rows, stride, count, x, width, out);
    multiplyFloats(beside, stride, count, x, width, besideOut);
  } else {
    multiplyHalves(rows, stride, count, x, width, out);
    multiplyHalves(beside, stride, count, x, width, besideOut);
  }
}

template <class Value, class Widen>
void weigh(const Value* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width, float* out,
           Widen widenValue) {
  std::fill(out, out + width, 0.0f);
  for (std::int64_t r = 0; r < count; ++r) {
    const float weight = weights[r];
    if (weight == 0.0f) continue;
    const Value* row = rows + r * stride;
    for (std::int64_t i = 0; i < width; ++i) out[i] += weight * widenValue(row[i]);
  }
}

void weighFloats(const float* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
                 float* out) {
  weigh(rows, stride, count, weights, width, out, [](float v) { return v; });
}

void weighHalves(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
                 float* out) {
  weigh(rows, stride, count, weights, width, out, halfToFloat);
}

float exponentiate(float* x, std::int64_t count, float shift) {
  float sum = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const float difference = x[i] - shift;
    x[i] = difference < exponentFloor ? 0.0f : std::exp(difference);
    sum += x[i];
  }
  return sum;
}

void gelu(float* x, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) x[i] = 0.5f * x[i] * (1.0f + std::erf(x[i] * 0.70710678118654752f));
}

// Scales a row by its mean and sum of squared deviations.
void normalizeBy(float* row, std::int64_t width, const float* weight, const float* bias, double epsilon, double mean,
                 double squares) {
  const auto scale = static_cast<float>(1.0 / std::sqrt(squares / static_cast<double>(width) + epsilon));
  const auto center = static_cast<float>(mean);
  for (std::int64_t i = 0; i < width; ++i) row[i] = (row[i] - center) * scale * weight[i] + bias[i];
}

void layerNorm(float* row, std::int64_t width, const float* weight, const float* bias, double epsilon) {
  double mean = 0;
  for (std::int64_t i = 0; i < width; ++i) mean += row[i];
  mean /= static_cast<double>(width);
  double squares = 0;
  for (std::int64_t i = 0; i < width; ++i) squares += (row[i] - mean) * (row[i] - mean);
  normalizeBy(row, width, weight, bias, epsilon, mean, squares);
}

void widen(const std::uint16_t* halves, std::int64_t count, float* out) {
  for (std::int64_t i = 0; i < count; ++i) out[i] = halfToFloat(halves[i]);
}

}  // namespace portable

constexpr Kernels portableKernels{portable::multiplyFloats, portable::multiplyHalves, portable::multiplyBeside<float>,
                                  portable::multiplyBeside<std::uint16_t>, portable::weighFloats, portable::weighHalves,
                                  portable::exponentiate, portable::gelu, portable::layerNorm, portable::widen};

#if defined(__x86_64__)
namespace avx2 {

TOLVA_AVX2 float sum(__m256 v) {
  const __m128 half = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
  const __m128 pair = _mm_add_ps(half, _mm_movehl_ps(half, half));
  return _mm_cvtss_f32(_mm_add_ss(pair, _mm_shuffle_ps(pair, pair, 1)));
}

TOLVA_AVX2 __m256 loadHalves(const std::uint16_t* p) {
  return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

TOLVA_AVX2 inline __m256 load(const float* p) { return _mm256_loadu_ps(p); }
TOLVA_AVX2 inline __m256 load(const std::uint16_t* p) { return loadHalves(p); }
inline float widenValue(float value) { return value; }
inline float widenValue(std::uint16_t value) { return halfToFloat(value); }

// `Rows` rows' dot products with x over their first width / 8 × 8 values,
// each left as eight partial sums. Every row's arithmetic is the same however
// many are read together, and x is read once for all of them.
template <int Rows, class Value>
TOLVA_AVX2 inline __attribute__((always_inline)) void partialDots(const Value* const (&rows)[Rows], const float* x,
                                                                 std::int64_t width, __m256 (&sums)[Rows]) {
  __m256 a[Rows][4];
#pragma GCC unroll 8
  for (int r = 0; r < Rows; ++r) {
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) a[r][k] = _mm256_setzero_ps();
  }
  std::int64_t i = 0;
  for (; i + 32 <= width; i += 32) {
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      const __m256 xk = _mm256_loadu_ps(x + i + 8 * k);
#pragma GCC unroll 8
      for (int r = 0; r < Rows; ++r) a[r][k] = _mm256_fmadd_ps(load(rows[r] + i + 8 * k), xk, a[r][k]);
    }
  }
  for (; i + 8 <= width; i += 8) {
    const __m256 xi = _mm256_loadu_ps(x + i);
#pragma GCC unroll 8
    for (int r = 0; r < Rows; ++r) a[r][0] = _mm256_fmadd_ps(load(rows[r] + i), xi, a[r][0]);
  }
#pragma GCC unroll 8
  for (int r = 0; r < Rows; ++r) sums[r] = _mm256_add_ps(_mm256_add_ps(a[r][0], a[r][1]), _mm256_add_ps(a[r][2], a[r][3]));
}

template <class Value>
TOLVA_AVX2 inline __attribute__((always_inline)) __m256 partialDot(const Value* row, const float* x, std::int64_t width) {
  __m256 sums[1];
  partialDots<1>({row}, x, width, sums);
  return sums[0];
}

// The same as a call of its own: rows of weights (hundreds of values or
// more) read at about two thirds of the bandwidth when four of them are
// inlined together (measured): the calls keep them apart.
template <class Value>
TOLVA_AVX2 __attribute__((noinline)) __m256 partialDotApart(const Value* row, const float* x, std::int64_t width) {
  return partialDot(row, x, width);
}

// Two rows read side by side, as a call of its own for the same reason.
template <class Value>
TOLVA_AVX2 __attribute__((noinline)) void partialDotsApart(const Value* row0, const Value* row1, const float* x,
                                                           std::int64_t width, __m256& sum0, __m256& sum1) {
  __m256 sums[2];
  partialDots<2>({row0, row1}, x, width, sums);
  sum0 = sums[0];
  sum1 = sums[1];
}

// Rows at most this wide (an attention head's) are inlined: for them a call
// per row costs about as much as reading the row.
constexpr std::int64_t shortRow = 128;

// The columns past the last whole vector, added to each row's sum.
template <class Value>
TOLVA_AVX2 void addLastColumns(const Value* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                               float* out) {
  for (std::int64_t i = width / 8 * 8; i < width; ++i) {
    for (std::int64_t r = 0; r < count; ++r) out[r] += widenValue(rows[r * stride + i]) * x[i];
  }
}

// Four rows' partial sums reduced to their four sums; each row's in the
// same order whatever the other three are.
TOLVA_AVX2 inline __m128 reduceFour(__m256 s0, __m256 s1, __m256 s2, __m256 s3) {
  const __m256 sums = _mm256_hadd_ps(_mm256_hadd_ps(s0, s1), _mm256_hadd_ps(s2, s3));
  return _mm_add_ps(_mm256_castps256_ps128(sums), _mm256_extractf128_ps(sums, 1));
}

// Four rows in memory order, their sums reduced together: rows as short as
// an attention head's spend as much time reducing as reading otherwise. The
// last rows are reduced the same way beside zeros, so a row's value does not
// depend on where a thread's slice of the rows ends.
template <class Value, bool inlined>
TOLVA_AVX2 void multiply(const Value* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                         float* out) {
  auto dot = [&](const Value* row) TOLVA_AVX2 { return inlined ? partialDot(row, x, width) : partialDotApart(row, x, width); };
  std::int64_t r = 0;
  for (; r + 4 <= count; r += 4) {
    // Named, so the rows are read in memory order: read backwards within a
    // group they stream at less than half the speed (measured).
    const Value* row = rows + r * stride;
    const __m256 s0 = dot(row), s1 = dot(row + stride), s2 = dot(row + 2 * stride), s3 = dot(row + 3 * stride);
    _mm_storeu_ps(out + r, reduceFour(s0, s1, s2, s3));
  }
  if (r < count) {
    __m256 last[4] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps()};
    for (std::int64_t k = 0; r + k < count; ++k) last[k] = dot(rows + (r + k) * stride);
    float sums[4];
    _mm_storeu_ps(sums, reduceFour(last[0], last[1], last[2], last[3]));
    std::copy(sums, sums + (count - r), out + r);
  }
  addLastColumns(rows, stride, count, x, width, out);
}

template <class Value>
TOLVA_AVX2 void multiply(const Value* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                         float* out) {
  if (width <= shortRow) {
    multiply<Value, true>(rows, stride, count, x, width, out);
  } else {
    multiply<Value, false>(rows, stride, count, x, width, out);
  }
}

TOLVA_AVX2 void multiplyFloats(const float* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                               float* out) {
  multiply(rows, stride, count, x, width, out);
}

TOLVA_AVX2 void multiplyHalves(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* x,
                               std::int64_t width, float* out) {
  multiply(rows, stride, count, x, width, out);
}

template <class Value>
TOLVA_AVX2 void multiplyBeside(const Value* rows, const Value* beside, std::int64_t stride, std::int64_t count,
                               const float* x, std::int64_t width, float* out, float* besideOut) {
  if (width <= shortRow) {  // inlined four at a time instead
    multiply(rows, stride, count, x, width, out);
    multiply(beside, stride, count, x, width, besideOut);
    return;
  }
  for (std::int64_t r = 0; r < count; ++r) {
    __m256 s0, s1;
    partialDotsApart(rows + r * stride, beside + r * stride, x, width, s0, s1);
    float sums[4];
    _mm_storeu_ps(sums, reduceFour(s0, s1, _mm256_setzero_ps(), _mm256_setzero_ps()));
    out[r] = sums[0];
    besideOut[r] = sums[1];
  }
  addLastColumns(rows, stride, count, x, width, out);
  addLastColumns(beside, stride, count, x, width, besideOut);
}

template <class Value>
TOLVA_AVX2 void weigh(const Value* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
                      float* out) {
  std::int64_t i = 0;
  // Sixty-four columns at a time stay in eight registers across all rows.
  for (; i + 64 <= width; i += 64) {
    __m256 acc[8];
    for (auto& a : acc) a = _mm256_setzero_ps();
    for (std::int64_t r = 0; r < count; ++r) {
      if (weights[r] == 0.0f) continue;
      const __m256 weight = _mm256_set1_ps(weights[r]);
      const Value* row = rows + r * stride + i;
      for (int k = 0; k < 8; ++k) acc[k] = _mm256_fmadd_ps(weight, load(row + 8 * k), acc[k]);
    }
    for (int k = 0; k < 8; ++k) _mm256_storeu_ps(out + i + 8 * k, acc[k]);
  }
  for (; i + 8 <= width; i += 8) {
    __m256 acc = _mm256_setzero_ps();
    for (std::int64_t r = 0; r < count; ++r) {
      if (weights[r] != 0.0f) acc = _mm256_fmadd_ps(_mm256_set1_ps(weights[r]), load(rows + r * stride + i), acc);
    }
    _mm256_storeu_ps(out + i, acc);
  }
  for (; i < width; ++i) {
    float total = 0;
    for (std::int64_t r = 0; r < count; ++r) total += weights[r] * widenValue(rows[r * stride + i]);
    out[i] = total;
  }
}

TOLVA_AVX2 void weighFloats(const float* rows, std::int64_t stride, std::int64_t count, const float* weights,
                            std::int64_t width, float* out) {
  weigh(rows, stride, count, weights, width, out);
}

TOLVA_AVX2 void weighHalves(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* weights,
                            std::int64_t width, float* out) {
  weigh(rows, stride, count, weights, width, out);
}

// e^x by range reduction to x = n ln 2 + r and a degree-6 polynomial in r
// (the Cephes single-precision coefficients), within about 2 float32 steps.
TOLVA_AVX2 __m256 exp(__m256 x) {
  const __m256 vanishing = _mm256_cmp_ps(x, _mm256_set1_ps(exponentFloor), _CMP_LT_OQ);
  x = _mm256_min_ps(_mm256_max_ps(x, _mm256_set1_ps(exponentFloor)), _mm256_set1_ps(88.0f));
  const __m256 n = _mm256_round_ps(_mm256_mul_ps(x, _mm256_set1_ps(1.44269504088896341f)),
                                   _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  x = _mm256_fnmadd_ps(n, _mm256_set1_ps(0.693359375f), x);
  x = _mm256_fnmadd_ps(n, _mm256_set1_ps(-2.12194440e-4f), x);
  __m256 y = _mm256_set1_ps(1.9875691500e-4f);
  y = _mm256_fmadd_ps(y, x, _mm256_set1_ps(1.3981999507e-3f));
  y = _mm256_fmadd_ps(y, x, _mm256_set1_ps(8.3334519073e-3f));
  y = _mm256_fmadd_ps(y, x, _mm256_set1_ps(4.1665795894e-2f));
  y = _mm256_fmadd_ps(y, x, _mm256_set1_ps(1.6666665459e-1f));
  y = _mm256_fmadd_ps(y, x, _mm256_set1_ps(5.0000001201e-1f));
  y = _mm256_fmadd_ps(y, _mm256_mul_ps(x, x), _mm256_add_ps(x, _mm256_set1_ps(1.0f)));
  const __m256i power = _mm256_slli_epi32(_mm256_add_epi32(_mm256_cvtps_epi32(n), _mm256_set1_epi32(127)), 23);
  return _mm256_andnot_ps(vanishing, _mm256_mul_ps(y, _mm256_castsi256_ps(power)));
}

TOLVA_AVX2 float exponentiate(float* x, std::int64_t count, float shift) {
  const __m256 by = _mm256_set1_ps(shift);
  __m256 total = _mm256_setzero_ps();
  std::int64_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256 value = exp(_mm256_sub_ps(_mm256_loadu_ps(x + i), by));
    _mm256_storeu_ps(x + i, value);
    total = _mm256_add_ps(total, value);
  }
  return sum(total) + portable::exponentiate(x + i, count - i, shift);
}

// erf by Abramowitz and Stegun 7.1.26 (absolute error under 1.5e-7).
TOLVA_AVX2 __m256 gelu(__m256 value) {
  const __m256 signBit = _mm256_set1_ps(-0.0f), one = _mm256_set1_ps(1.0f);
  const __m256 z = _mm256_mul_ps(value, _mm256_set1_ps(0.70710678118654752f));
  const __m256 a = _mm256_andnot_ps(signBit, z);
  const __m256 t = _mm256_div_ps(one, _mm256_fmadd_ps(a, _mm256_set1_ps(0.3275911f), one));
  __m256 p = _mm256_set1_ps(1.061405429f);
  p = _mm256_fmadd_ps(p, t, _mm256_set1_ps(-1.453152027f));
  p = _mm256_fmadd_ps(p, t, _mm256_set1_ps(1.421413741f));
  p = _mm256_fmadd_ps(p, t, _mm256_set1_ps(-0.284496736f));
  p = _mm256_fmadd_ps(p, t, _mm256_set1_ps(0.254829592f));
  p = _mm256_mul_ps(p, t);
  const __m256 erfAbs = _mm256_fnmadd_ps(p, exp(_mm256_sub_ps(_mm256_setzero_ps(), _mm256_mul_ps(a, a))), one);
  const __m256 erf = _mm256_or_ps(erfAbs, _mm256_and_ps(signBit, z));
  return _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(0.5f), value), _mm256_add_ps(one, erf));
}

// The tail goes through the same arithmetic, so a value does not depend on
// where a thread's slice of the rows ends.
TOLVA_AVX2 void gelu(float* x, std::int64_t count) {
  std::int64_t i = 0;
  for (; i + 8 <= count; i += 8) _mm256_storeu_ps(x + i, gelu(_mm256_loadu_ps(x + i)));
  if (i == count) return;
  float tail[8] = {};
  std::copy(x + i, x + count, tail);
  _mm256_storeu_ps(tail, gelu(_mm256_loadu_ps(tail)));
  std::copy(tail, tail + (count - i), x + i);
}

// Eight floats as two vectors of four doubles.
TOLVA_AVX2 inline void widenToDoubles(__m256 values, __m256d& low, __m256d& high) {
  low = _mm256_cvtps_pd(_mm256_castps256_ps128(values));
  high = _mm256_cvtps_pd(_mm256_extractf128_ps(values, 1));
}

TOLVA_AVX2 inline double sum(__m256d partial) {
  const __m128d pair = _mm_add_pd(_mm256_castpd256_pd128(partial), _mm256_extractf128_pd(partial, 1));
  return _mm_cvtsd_f64(_mm_add_sd(pair, _mm_unpackhi_pd(pair, pair)));
}

// The sums as four independent lanes in each of two registers: one double
// add at a time would take a few microseconds per decoder row, on the
// calling thread while the others wait.
TOLVA_AVX2 void layerNorm(float* row, std::int64_t width, const float* weight, const float* bias, double epsilon) {
  const std::int64_t whole = width / 8 * 8;
  __m256d low = _mm256_setzero_pd(), high = _mm256_setzero_pd();
  for (std::int64_t i = 0; i < whole; i += 8) {
    __m256d lowValues, highValues;
    widenToDoubles(_mm256_loadu_ps(row + i), lowValues, highValues);
    low = _mm256_add_pd(low, lowValues);
    high = _mm256_add_pd(high, highValues);
  }
  double total = sum(_mm256_add_pd(low, high));
  for (std::int64_t i = whole; i < width; ++i) total += row[i];
  const double mean = total / static_cast<double>(width);
  const __m256d center = _mm256_set1_pd(mean);
  low = _mm256_setzero_pd(), high = _mm256_setzero_pd();
  for (std::int64_t i = 0; i < whole; i += 8) {
    __m256d lowValues, highValues;
    widenToDoubles(_mm256_loadu_ps(row + i), lowValues, highValues);
    const __m256d lowDeviation = _mm256_sub_pd(lowValues, center), highDeviation = _mm256_sub_pd(highValues, center);
    low = _mm256_fmadd_pd(lowDeviation, lowDeviation, low);
    high = _mm256_fmadd_pd(highDeviation, highDeviation, high);
  }
  double squares = sum(_mm256_add_pd(low, high));
  for (std::int64_t i = whole; i < width; ++i) squares += (row[i] - mean) * (row[i] - mean);
  portable::normalizeBy(row, width, weight, bias, epsilon, mean, squares);
}

TOLVA_AVX2 void widen(const std::uint16_t* halves, std::int64_t count, float* out) {
  std::int64_t i = 0;
  for (; i + 8 <= count; i += 8) _mm256_storeu_ps(out + i, loadHalves(halves + i));
  portable::widen(halves + i, count - i, out + i);
}

}  // namespace avx2

constexpr Kernels avx2Kernels{avx2::multiplyFloats, avx2::multiplyHalves, avx2::multiplyBeside<float>,
                              avx2::multiplyBeside<std::uint16_t>, avx2::weighFloats, avx2::weighHalves,
                              avx2::exponentiate, avx2::gelu, avx2::layerNorm, avx2::widen};

// F16C straight from CPUID: clang 14's __builtin_cpu_supports does not know it.
bool processorHasF16c() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
}

bool processorHas(KernelPath path) {
  __builtin_cpu_init();
  const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") && processorHasF16c();
  switch (path) {
    case KernelPath::portable: return true;
    case KernelPath::avx2: return avx2;
    case KernelPath::avx512:
      return avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vl");
  }
  return false;
}
#else
constexpr Kernels avx2Kernels = portableKernels;
bool processorHas(KernelPath path) { return path == KernelPath::portable; }
#endif

const Kernels& kernelsOf(KernelPath path) {
  switch (path) {
    // These are bound by memory, not by the vector width (measured: the same
    // speed with 512-bit registers); AVX-512 serves the encoder's attention.
    case KernelPath::avx2:
    case KernelPath::avx512: return avx2Kernels;
    case KernelPath::portable: break;
  }
  return portableKernels;
}

std::atomic<KernelPath>& activePath() {
  static std::atomic<KernelPath> path{bestKernelPath()};
  return path;
}

const Kernels& kernels() { return kernelsOf(activePath().load(std::memory_order_relaxed)); }

}  // namespace

KernelPath bestKernelPath() {
  static const KernelPath best = processorHas(KernelPath::avx512) ? KernelPath::avx512
                                 : processorHas(KernelPath::avx2) ? KernelPath::avx2
                                                                  : KernelPath::portable;
  return best;
}

KernelPath kernelPath() { return activePath().load(); }

KernelPath useKernelPath(KernelPath path) {
  if (!processorHas(path)) path = KernelPath::portable;
  activePath().store(path);
  return path;
}

void multiplyRows(const float* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width, float* out) {
  kernels().multiplyFloats(rows, stride, count, x, width, out);
}

void multiplyRows(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                  float* out) {
  kernels().multiplyHalves(rows, stride, count, x, width, out);
}

void multiplyRowsBeside(const float* rows, const float* beside, std::int64_t stride, std::int64_t count, const float* x,
                        std::int64_t width, float* out, float* besideOut) {
  kernels().multiplyFloatsBeside(rows, beside, stride, count, x, width, out, besideOut);
}

void multiplyRowsBeside(const std::uint16_t* rows, const std::uint16_t* beside, std::int64_t stride, std::int64_t count,
                        const float* x, std::int64_t width, float* out, float* besideOut) {
  kernels().multiplyHalvesBeside(rows, beside, stride, count, x, width, out, besideOut);
}

void weighRows(const float* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
               float* out) {
  kernels().weighFloats(rows, stride, count, weights, width, out);
}

void weighRows(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
               float* out) {
  kernels().weighHalves(rows, stride, count, weights, width, out);
}

float exponentiate(float* x, std::int64_t count, float shift) { return kernels().exponentiate(x, count, shift); }

void gelu(float* x, std::int64_t count) { kernels().gelu(x, count); }

void layerNorm(float* row, std::int64_t width, const float* weight, const float* bias, double epsilon) {
  kernels().layerNorm(row, width, weight, bias, epsilon);
}

void widen(const std::uint16_t* halves, std::int64_t count, float* out) { kernels().widen(halves, count, out); }

bool exactHalf(float value, std::uint16_t& half) {
  if (!std::isfinite(value)) return false;
  const std::uint16_t nearest = nearestHalf(value);
  // Bit for bit, so that -0 keeps its sign.
  if (std::bit_cast<std::uint32_t>(halfToFloat(nearest)) != std::bit_cast<std::uint32_t>(value)) return false;
  half = nearest;
  return true;
}

std::uint16_t nearestHalf(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
  const std::uint32_t magnitude = bits & 0x7fffffffu;
  if (magnitude > 0x7f800000u) return static_cast<std::uint16_t>(sign | 0x7e00u);  // NaN
  if (magnitude >= 0x47800000u) return static_cast<std::uint16_t>(sign | 0x7c00u);  // 2^16 and more
  if (magnitude < 0x33000000u) return sign;  // at most half the smallest subnormal
  auto roundedAt = [](std::uint32_t kept, std::uint32_t dropped, std::uint32_t halfway) {
    return kept + ((dropped > halfway || (dropped == halfway && (kept & 1u) != 0)) ? 1u : 0u);
  };
  if (magnitude < 0x38800000u) {  // a subnormal half: a whole number of 2^-24
    const std::uint32_t shift = 126 - (magnitude >> 23), significand = (magnitude & 0x7fffffu) | 0x800000u;
    return static_cast<std::uint16_t>(
        sign | roundedAt(significand >> shift, significand & ((1u << shift) - 1), 1u << (shift - 1)));
  }
  // Rebiased; a carry out of the mantissa steps the exponent, up to infinity.
  return static_cast<std::uint16_t>(sign | roundedAt((magnitude >> 13) - (112u << 10), magnitude & 0x1fffu, 0x1000u));
}

}  // namespace tolva::WhisperRuntime
