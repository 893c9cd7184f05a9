#include "AudioTriage/TruePeak.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "AudioIO/BesselI0.hpp"

namespace tolva::AudioTriage {

namespace {

constexpr std::size_t kernelTaps = 32;
using Kernel = std::array<float, kernelTaps>;

// Output m of kernel q stands for the instant m + 15 + q/4 of the window.
const std::array<Kernel, 3>& kernels() {
  static const std::array<Kernel, 3> table = [] {
    std::array<Kernel, 3> made{};
    for (int q = 1; q <= 3; ++q) {
      std::array<double, kernelTaps> taps{};
      for (std::size_t i = 0; i < kernelTaps; ++i) {
        const double t = double(i) - 15 - q / 4.0;
        const double u = t / 16;
        if (std::abs(u) >= 1) continue;
        const double pt = std::numbers::pi * t;
        const double sinc = std::abs(pt) < 1e-9 ? 1.0 : std::sin(pt) / pt;
        taps[i] = sinc * AudioIO::besselI0(8 * std::sqrt(1 - u * u)) / AudioIO::besselI0(8);
      }
      const double sum = std::accumulate(taps.begin(), taps.end(), 0.0);
      for (std::size_t i = 0; i < kernelTaps; ++i) made[std::size_t(q - 1)][i] = float(taps[i] / sum);
    }
    return made;
  }();
  return table;
}

}  // namespace

float truePeak(std::span<const float> window) {
  float peak = 0;
  for (const float sample : window) peak = std::max(peak, std::abs(sample));
  if (window.size() < kernelTaps) return peak;
  for (const Kernel& kernel : kernels()) {
    for (std::size_t m = 0; m + kernelTaps <= window.size(); ++m) {
      float y = 0;
      for (std::size_t p = 0; p < kernelTaps; ++p) y += window[m + p] * kernel[p];
      peak = std::max(peak, std::abs(y));
    }
  }
  return peak;
}

}  // namespace tolva::AudioTriage
