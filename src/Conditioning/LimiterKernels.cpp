#include "Conditioning/LimiterKernels.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tolva::Conditioning::LimiterKernels {
namespace {

using Floats = float __attribute__((vector_size(16)));
using Doubles = double __attribute__((vector_size(32)));
constexpr std::size_t width = 4;

[[gnu::always_inline]] inline Floats load(const float* p) {
  Floats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void store(float* p, Floats v) { std::memcpy(p, &v, sizeof v); }

[[gnu::always_inline]] inline Floats least(Floats a, Floats b) { return b < a ? b : a; }

[[gnu::always_inline]] inline float need(float x, float ceiling) {
  const float magnitude = std::abs(x);
  return magnitude > ceiling ? ceiling / magnitude : 1.0f;
}

[[gnu::always_inline]] inline std::size_t firstAboveBody(const float* x, std::size_t from, std::size_t n,
                                                         float ceiling) {
  // Peaks come in runs, so the next few samples are looked at one by one;
  // then sixteen at a time by their largest magnitude, as most audio never
  // comes near the ceiling.
  std::size_t k = from;
  for (const std::size_t near = std::min(n, from + 8); k < near; ++k) {
    if (std::abs(x[k]) > ceiling) return k;
  }
  constexpr std::size_t chunk = 4 * width;
  for (; k + chunk <= n; k += chunk) {
    Floats largest = {};
    for (std::size_t i = 0; i < chunk; i += width) {
      const Floats v = load(x + k + i);
      const Floats magnitude = v < 0 ? -v : v;
      largest = largest < magnitude ? magnitude : largest;
    }
    if (largest[0] > ceiling || largest[1] > ceiling || largest[2] > ceiling || largest[3] > ceiling) break;
  }
  for (; k < n; ++k) {
    if (std::abs(x[k]) > ceiling) return k;
  }
  return n;
}

[[gnu::always_inline]] inline void needsBody(const float* x, std::size_t n, float ceiling, float* out) {
  std::size_t k = 0;
  for (; k + width <= n; k += width) {
    const Floats v = load(x + k);
    const Floats magnitude = v < 0 ? -v : v;
    store(out + k, magnitude > ceiling ? ceiling / magnitude : Floats{} + 1.0f);
  }
  for (; k < n; ++k) out[k] = need(x[k], ceiling);
}

// Prefix forwards and suffix backwards side by side: each running minimum
// waits on the one before, so the two overlap. Within four values the
// minima are taken by shifting in a value that never wins.
[[gnu::always_inline]] inline void minimaBody(float* prefix, float* suffix, std::size_t window) {
  const Floats never = Floats{} + INFINITY;
  // A block without a need below 1 (most blocks near a lone peak) already
  // holds its minima: all 1, in both copies.
  Floats lowest = never;
  std::size_t i = 0;
  for (; i + width <= window; i += width) lowest = least(lowest, load(prefix + i));
  bool peakFree = lowest[0] >= 1.0f && lowest[1] >= 1.0f && lowest[2] >= 1.0f && lowest[3] >= 1.0f;
  for (; i < window; ++i) peakFree = peakFree && prefix[i] >= 1.0f;
  if (peakFree) return;
  float low = prefix[0], lowBack = suffix[window - 1];
  const std::size_t whole = window / width;
  for (std::size_t c = 0; c < whole; ++c) {
    float* forward = prefix + c * width;
    Floats f = load(forward);
    f = least(f, __builtin_shufflevector(f, never, 4, 0, 1, 2));
    f = least(f, __builtin_shufflevector(f, never, 4, 5, 0, 1));
    f = least(f, Floats{} + low);
    store(forward, f);
    low = f[3];

    float* backward = suffix + window - (c + 1) * width;
    Floats b = load(backward);
    b = least(b, __builtin_shufflevector(b, never, 1, 2, 3, 4));
    b = least(b, __builtin_shufflevector(b, never, 2, 3, 4, 5));
    b = least(b, Floats{} + lowBack);
    store(backward, b);
    lowBack = b[0];
  }
  for (std::size_t i = whole * width; i < window; ++i) {
    low = prefix[i] < low ? prefix[i] : low;
    prefix[i] = low;
  }
  for (std::size_t i = window - whole * width; i-- > 0;) {
    lowBack = suffix[i] < lowBack ? suffix[i] : lowBack;
    suffix[i] = lowBack;
  }
}

[[gnu::always_inline]] inline void lesserBody(const float* a, const float* b, std::size_t n, float* out) {
  std::size_t k = 0;
  for (; k + width <= n; k += width) store(out + k, least(load(a + k), load(b + k)));
  for (; k < n; ++k) out[k] = b[k] < a[k] ? b[k] : a[k];
}

[[gnu::always_inline]] inline float limited(float x, float need, double sum, const Stretch& s) {
  const float mean = float(sum / double(s.span));
  const float y = x * (mean < need ? mean : need);
  // ceiling / |x| is rounded, and x times it may land one step above.
  return std::abs(y) > s.ceiling ? std::copysign(s.ceiling, y) : y;
}

[[gnu::always_inline]] inline void applyBody(const Stretch& s, std::size_t first, std::size_t last, float* out) {
  if (first >= last) return;
  const float* e = s.extended;
  const std::size_t reach = s.span - 1;
  double sum = 0;
  for (std::size_t j = first; j <= first + reach; ++j) sum += double(e[j]);
  out[0] = limited(s.x[first], s.need[first], sum, s);

  const Doubles zero = {};
  const Doubles span = Doubles{} + double(s.span);
  const Floats ceiling = Floats{} + s.ceiling;
  std::size_t k = first + 1;
  for (; k + width <= last; k += width) {
    // Four steps of the running sum at once: the changes, their running
    // totals within the four, and the sum before them.
    Doubles d = __builtin_convertvector(load(e + k + reach), Doubles) -
                __builtin_convertvector(load(e + k - 1), Doubles);
    d += __builtin_shufflevector(d, zero, 4, 0, 1, 2);
    d += __builtin_shufflevector(d, zero, 4, 5, 0, 1);
    const Doubles sums = sum + d;
    sum = sums[3];
    const Floats mean = __builtin_convertvector(sums / span, Floats);
    const Floats need = load(s.need + k);
    const Floats y = load(s.x + k) * (mean < need ? mean : need);
    const Floats magnitude = y < 0 ? -y : y;
    store(out + (k - first), magnitude > ceiling ? (y < 0 ? -ceiling : ceiling) : y);
  }
  for (; k < last; ++k) {
    sum += double(e[k + reach]) - double(e[k - 1]);
    out[k - first] = limited(s.x[k], s.need[k], sum, s);
  }
}

#define TOLVA_LIMITER_KERNELS(prefix, attribute)                                                      \
  attribute std::size_t prefix##FirstAbove(const float* x, std::size_t from, std::size_t n, float c) { \
    return firstAboveBody(x, from, n, c);                                                             \
  }                                                                                                   \
  attribute void prefix##Needs(const float* x, std::size_t n, float c, float* out) {                  \
    needsBody(x, n, c, out);                                                                          \
  }                                                                                                   \
  attribute void prefix##Minima(float* p, float* s, std::size_t w) { minimaBody(p, s, w); }           \
  attribute void prefix##Lesser(const float* a, const float* b, std::size_t n, float* out) {          \
    lesserBody(a, b, n, out);                                                                         \
  }                                                                                                   \
  attribute void prefix##Apply(const Stretch& s, std::size_t first, std::size_t last, float* out) {   \
    applyBody(s, first, last, out);                                                                   \
  }

TOLVA_LIMITER_KERNELS(portable, )
#if defined(__x86_64__)
TOLVA_LIMITER_KERNELS(avx, [[gnu::target("avx")]])
#endif
#undef TOLVA_LIMITER_KERNELS

}  // namespace

Kernels chooseKernels() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx")) return {avxFirstAbove, avxNeeds, avxMinima, avxLesser, avxApply};
#endif
  return {portableFirstAbove, portableNeeds, portableMinima, portableLesser, portableApply};
}

}  // namespace tolva::Conditioning::LimiterKernels
