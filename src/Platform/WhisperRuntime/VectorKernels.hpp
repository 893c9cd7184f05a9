#pragma once
// The networks' inner loops in three builds, the fastest the processor has
// chosen once at run time: AVX2, FMA and F16C; the same with AVX-512 for the
// encoder's attention (AttentionKernels.hpp); and portable C++ for any other.
// All accumulate in float32 and differ only in rounding: the vector builds'
// exp and erf are polynomials within a few float32 steps of the library's.
// Every function here is safe from several threads at once.
#include <cstdint>

namespace tolva::WhisperRuntime {

enum class KernelPath { portable, avx2, avx512 };

// The fastest build this processor has: the one in use unless switched.
KernelPath bestKernelPath();
// The build in use.
KernelPath kernelPath();
// Switches the build for the whole process; one the processor lacks is
// refused and the portable build is used. Returns the build now in use. For
// tests that compare the builds.
KernelPath useKernelPath(KernelPath path);

// out[r] = Σ_i rows[r × stride + i] × x[i] for r < count, i < width.
void multiplyRows(const float* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width, float* out);
// The same over IEEE half-precision rows, widened inside the loop.
void multiplyRows(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* x, std::int64_t width,
                  float* out);
// multiplyRows over two runs of rows at once, `rows` into `out` and `beside`
// into `besideOut`, each row's sum as multiplyRows makes it. One core streams
// weights from memory at about 25 GB/s as one run of rows and at about 30 as
// two runs a few hundred kilobytes or more apart (measured); rows next to
// each other, read side by side, go at half speed.
void multiplyRowsBeside(const float* rows, const float* beside, std::int64_t stride, std::int64_t count, const float* x,
                        std::int64_t width, float* out, float* besideOut);
void multiplyRowsBeside(const std::uint16_t* rows, const std::uint16_t* beside, std::int64_t stride, std::int64_t count,
                        const float* x, std::int64_t width, float* out, float* besideOut);
// out[i] = Σ_r weights[r] × rows[r × stride + i] for i < width, r < count.
void weighRows(const float* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
               float* out);
// The same over IEEE half-precision rows.
void weighRows(const std::uint16_t* rows, std::int64_t stride, std::int64_t count, const float* weights, std::int64_t width,
               float* out);
// x[i] = e^(x[i] - shift) in place; returns the sum. -inf and anything more
// than 87 below the shift become exactly 0.
float exponentiate(float* x, std::int64_t count, float shift);
// Exact (erf) GELU in place.
void gelu(float* x, std::int64_t count);
// row[i] = (row[i] - mean) / sqrt(variance + epsilon) × weight[i] + bias[i]
// over `width` values, the mean and variance summed in double precision.
void layerNorm(float* row, std::int64_t width, const float* weight, const float* bias, double epsilon);
// Widens `count` halves to floats.
void widen(const std::uint16_t* halves, std::int64_t count, float* out);

// The half with exactly the value of `value`, if there is one (a weight read
// from a half-precision checkpoint always has one).
bool exactHalf(float value, std::uint16_t& half);
// The half nearest to `value`, ties to even as F16C rounds; infinity beyond
// half's range. The same on every processor.
std::uint16_t nearestHalf(float value);

}  // namespace tolva::WhisperRuntime
