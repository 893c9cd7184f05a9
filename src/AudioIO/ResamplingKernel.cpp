#include "AudioIO/ResamplingKernel.hpp"

#include "AudioIO/BesselI0.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <numbers>
#include <numeric>

namespace tolva::AudioIO {
namespace {

constexpr double kaiserBeta = 7.857;
constexpr double kaiserDivisorArgument = 15.431159125;
constexpr std::int64_t largestTable = 1024;

std::int64_t wholeRate(double rate) {
  const std::int64_t rounded = std::llround(rate);
  return rounded < 2 ? 1 : rounded;
}

// Eight floats, one AVX register or two SSE registers.
using Lanes = float __attribute__((vector_size(32)));
constexpr std::size_t laneCount = 8;
// Outputs computed together: their sums are independent, so the processor
// overlaps them, and a row of taps they share is read once for all of them.
constexpr std::size_t groupSize = 4;

// The taps after the last whole eight, added to `sum` in order.
[[gnu::always_inline]] inline float addRest(float sum, const float* x, const float* taps, std::size_t k,
                                            std::size_t n) {
  for (; k < n; ++k) sum += x[k] * taps[k];
  return sum;
}

// The eight sums added pairwise, then the rest.
[[gnu::always_inline]] inline float finish(const Lanes& l, const float* x, const float* taps, std::size_t k,
                                           std::size_t n) {
  return addRest(((l[0] + l[1]) + (l[2] + l[3])) + ((l[4] + l[5]) + (l[6] + l[7])), x, taps, k, n);
}

// Each output is the dot product of its input with its taps as eight
// independent sums over taps k = l (mod 8), then finished as above.
// Multiplying and adding separately, vector or scalar, this gives the same
// bits on every processor. With `shared`, every output uses taps[0].
template <std::size_t G, bool shared>
[[gnu::always_inline]] inline void dotGroup(const float* const* x, const float* const* taps,
                                            std::size_t n, float* out) {
  Lanes lanes[G] = {};
  std::size_t k = 0;
  for (; k + laneCount <= n; k += laneCount) {
    Lanes common;
    if constexpr (shared) std::memcpy(&common, taps[0] + k, sizeof common);
    // Unrolled, so that the sums stay in registers.
#pragma GCC unroll 8
    for (std::size_t g = 0; g < G; ++g) {
      Lanes a, b = common;
      std::memcpy(&a, x[g] + k, sizeof a);
      if constexpr (!shared) std::memcpy(&b, taps[g] + k, sizeof b);
      lanes[g] += a * b;
    }
  }
  for (std::size_t g = 0; g < G; ++g) out[g] = finish(lanes[g], x[g], taps[shared ? 0 : g], k, n);
}

using GroupDot = void (*)(const float* const*, const float* const*, std::size_t, float*);

// Every output goes through the same arithmetic whichever of these computes
// it, so that outputs do not depend on how a call groups them.
struct GroupDots {
  GroupDot own;     // groupSize outputs, each with its own row of taps
  GroupDot shared;  // groupSize outputs, all with taps[0]
  GroupDot single;  // one output
};

template <std::size_t G, bool shared>
void portableGroup(const float* const* x, const float* const* taps, std::size_t n, float* out) {
  dotGroup<G, shared>(x, taps, n, out);
}

#if defined(__x86_64__)
// The same sums with a fused multiply-add, which rounds once where the
// above rounds twice: equal to it up to rounding, and twice as many
// multiply-adds per instruction.
template <std::size_t G, bool shared>
[[gnu::target("avx2,fma")]] void fusedGroup(const float* const* x, const float* const* taps, std::size_t n,
                                            float* out) {
  __m256 lanes[G];
  for (auto& l : lanes) l = _mm256_setzero_ps();
  std::size_t k = 0;
  for (; k + laneCount <= n; k += laneCount) {
    const __m256 common = _mm256_loadu_ps(taps[0] + k);
#pragma GCC unroll 8
    for (std::size_t g = 0; g < G; ++g) {
      const __m256 b = shared ? common : _mm256_loadu_ps(taps[g] + k);
      lanes[g] = _mm256_fmadd_ps(_mm256_loadu_ps(x[g] + k), b, lanes[g]);
    }
  }
  if constexpr (G == 4) {
    // The four outputs' pairwise sums side by side, in the same order:
    // (l0 + l1) + (l2 + l3) in the low half, (l4 + l5) + (l6 + l7) in the high.
    const __m256 pairs = _mm256_hadd_ps(_mm256_hadd_ps(lanes[0], lanes[1]), _mm256_hadd_ps(lanes[2], lanes[3]));
    float sums[4];
    _mm_storeu_ps(sums, _mm_add_ps(_mm256_castps256_ps128(pairs), _mm256_extractf128_ps(pairs, 1)));
    for (std::size_t g = 0; g < G; ++g) out[g] = addRest(sums[g], x[g], taps[shared ? 0 : g], k, n);
  } else {
    for (std::size_t g = 0; g < G; ++g) {
      Lanes l;
      std::memcpy(&l, &lanes[g], sizeof l);
      out[g] = finish(l, x[g], taps[shared ? 0 : g], k, n);
    }
  }
}

GroupDots chooseGroupDots() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    return {fusedGroup<groupSize, false>, fusedGroup<groupSize, true>, fusedGroup<1, false>};
  }
  return {portableGroup<groupSize, false>, portableGroup<groupSize, true>, portableGroup<1, false>};
}
#else
GroupDots chooseGroupDots() {
  return {portableGroup<groupSize, false>, portableGroup<groupSize, true>, portableGroup<1, false>};
}
#endif

}  // namespace

ResamplingKernel::ResamplingKernel(double fromRate, double toRate) {
  const std::int64_t in = wholeRate(fromRate);
  const std::int64_t out = wholeRate(toRate);
  const std::int64_t g = std::gcd(in, out);
  up = out / g;
  down = in / g;
  const double ratio = std::min(double(up) / double(down), 1.0);
  support = 32.0 / ratio;
  halfWidth = std::size_t(std::ceil(support));
  width = 2 * halfWidth + 1;
  corner = 0.925 * ratio;
  if (up <= largestTable && up != down) {
    table.reserve(std::size_t(up) * width);
    for (std::int64_t p = 0; p < up; ++p) {
      const auto row = taps(double(p) / double(up));
      table.insert(table.end(), row.begin(), row.end());
    }
  }
}

std::vector<float> ResamplingKernel::taps(double fraction) const {
  static const double windowDivisor = besselI0OfQuarterSquare(kaiserDivisorArgument);
  std::vector<double> values(width);
  double sum = 0;
  for (std::size_t k = 0; k < width; ++k) {
    const double x = double(k) - double(halfWidth) - fraction;
    const double d = x / support;
    double tap = 0;
    if (std::abs(d) < 1) {
      const double a = corner * std::numbers::pi * x;
      const double sinc = std::abs(a) < 1e-9 ? 1.0 : std::sin(a) / a;
      const double arg = kaiserBeta * std::sqrt(1 - d * d) / 2;
      const double window = besselI0OfQuarterSquare(arg * arg) / windowDivisor;
      tap = corner * sinc * window;
    }
    values[k] = tap;
    sum += tap;
  }
  std::vector<float> result(width);
  for (std::size_t k = 0; k < width; ++k) result[k] = float(values[k] / sum);
  return result;
}

std::span<const float> ResamplingKernel::phaseTaps(std::int64_t phase,
                                                   std::vector<float>& scratch) const {
  if (!table.empty()) return {table.data() + std::size_t(phase) * width, width};
  scratch = taps(double(phase) / double(up));
  return scratch;
}

void ResamplingKernel::render(std::span<const float> input, std::int64_t inputStart,
                              std::int64_t firstOutput, std::size_t count, float* out) const {
  static const GroupDots dots = chooseGroupDots();
  // One phase only (an integer decimation): every output shares its row.
  const GroupDot groupDot = up == 1 ? dots.shared : dots.own;
  // Output j stands at input frame j * down / up with phase (j * down) mod
  // up, stepped along without a division per output.
  const std::int64_t stride = down / up, carry = down % up;
  std::int64_t frame = firstOutput * down / up, phase = (firstOutput * down) % up;
  const auto next = [&] {
    frame += stride;
    phase += carry;
    if (phase >= up) {
      phase -= up;
      ++frame;
    }
  };
  const std::int64_t shift = -inputStart - std::int64_t(halfWidth);
  std::size_t i = 0;
  if (!table.empty()) {
    for (; i + groupSize <= count; i += groupSize) {
      const float* x[groupSize];
      const float* taps[groupSize];
      for (std::size_t g = 0; g < groupSize; ++g, next()) {
        x[g] = input.data() + (frame + shift);
        taps[g] = table.data() + std::size_t(phase) * width;
      }
      groupDot(x, taps, width, out + i);
    }
  }
  std::vector<float> scratch;
  for (; i < count; ++i, next()) {
    const float* x = input.data() + (frame + shift);
    const float* taps = phaseTaps(phase, scratch).data();
    dots.single(&x, &taps, width, out + i);
  }
}

}  // namespace tolva::AudioIO
