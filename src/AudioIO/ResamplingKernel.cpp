#include "AudioIO/ResamplingKernel.hpp"

#include "AudioIO/BesselI0.hpp"

#include <algorithm>
#include <cmath>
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

// Eight independent sums, so the compiler can keep several lanes busy.
float dot(const float* x, const float* taps, std::size_t n) {
  float lanes[8] = {};
  std::size_t k = 0;
  for (; k + 8 <= n; k += 8) {
    for (std::size_t l = 0; l < 8; ++l) lanes[l] += x[k + l] * taps[k + l];
  }
  float sum = ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) +
              ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
  for (; k < n; ++k) sum += x[k] * taps[k];
  return sum;
}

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
  std::vector<float> scratch;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t j = firstOutput + std::int64_t(i);
    const std::int64_t b = j * down / up;
    const std::int64_t phase = (j * down) % up;
    const auto taps = phaseTaps(phase, scratch);
    const std::int64_t offset = b - std::int64_t(halfWidth) - inputStart;
    out[i] = dot(input.data() + offset, taps.data(), width);
  }
}

}  // namespace tolva::AudioIO
