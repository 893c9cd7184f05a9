#pragma once
#include <cstddef>

namespace tolva::Conditioning::LimiterKernels {

// What the limiter's last step reads: the samples, their needs, and the held
// gains extended by look values at each end, over which `span` values are
// averaged.
struct Stretch {
  const float* x;
  const float* need;
  const float* extended;
  std::size_t span;
  float ceiling;
};

// The limiter's loops four samples at a time. Each gives exactly the value
// of the sample-by-sample loop: minima are exact, and the moving sums are
// exact in a double (gains of at least 2^-20 are multiples of 2^-43), so
// their order does not matter.
struct Kernels {
  // The first k in [from, n) with |x[k]| > ceiling, or n.
  std::size_t (*firstAbove)(const float* x, std::size_t from, std::size_t n, float ceiling);
  // need[k] = ceiling / |x[k]| where that is below 1, else 1.
  void (*needs)(const float* x, std::size_t n, float ceiling, float* need);
  // In place over one block of `window` values: prefix[i] becomes the least
  // of prefix[0 ... i], suffix[i] the least of suffix[i ... window - 1].
  void (*minima)(float* prefix, float* suffix, std::size_t window);
  // out[k] = min(a[k], b[k]).
  void (*lesser)(const float* a, const float* b, std::size_t n, float* out);
  // For k in [first, last): the gain min(need[k], mean of extended[k ... k +
  // span - 1]) applied to x[k], kept within the ceiling, into out[k - first].
  void (*apply)(const Stretch& stretch, std::size_t first, std::size_t last, float* out);
};

// AVX where the processor has it (no FMA: the same bits everywhere).
Kernels chooseKernels();

}  // namespace tolva::Conditioning::LimiterKernels
