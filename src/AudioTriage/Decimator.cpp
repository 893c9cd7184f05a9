#include "AudioTriage/Decimator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "AudioIO/BesselI0.hpp"

namespace tolva::AudioTriage {

namespace {

// Kaiser's beta for 70 dB of attenuation: 0.1102 × (70 - 8.7).
constexpr double kaiserBeta = 6.75526;

std::vector<float> design(std::int64_t factor, double sampleRate, double passbandHz) {
  const double outputRate = sampleRate / double(factor);
  const double transition = std::max(outputRate - 2 * passbandHz, 0.1 * outputRate);
  // Kaiser's length estimate for 70 dB: (70 - 7.95) / (14.36 × Δf / fs).
  const auto estimate = std::int64_t(std::ceil(62.05 / (transition * 14.36 / sampleRate)));
  const std::int64_t length = estimate | 1;
  const std::int64_t centre = (length - 1) / 2;
  std::vector<double> taps(static_cast<std::size_t>(length));
  for (std::int64_t j = 0; j < length; ++j) {
    const double x = centre == 0 ? 0.0 : double(j - centre) / double(centre);
    const double window = AudioIO::besselI0(kaiserBeta * std::sqrt(std::max(1 - x * x, 0.0))) / AudioIO::besselI0(kaiserBeta);
    // Cut off at half the output rate.
    const double angle = std::numbers::pi * double(j - centre) / double(factor);
    taps[std::size_t(j)] = std::abs(angle) < 1e-9 ? window : window * std::sin(angle) / angle;
  }
  const double sum = std::accumulate(taps.begin(), taps.end(), 0.0);
  std::vector<float> normalised(taps.size());
  std::transform(taps.begin(), taps.end(), normalised.begin(), [sum](double tap) { return float(tap / sum); });
  return normalised;
}

// Four running sums, so that the additions do not wait on one another.
float dot(const float* a, const float* b, std::size_t n) {
  float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t p = 0;
  for (; p + 4 <= n; p += 4) {
    s0 += a[p] * b[p];
    s1 += a[p + 1] * b[p + 1];
    s2 += a[p + 2] * b[p + 2];
    s3 += a[p + 3] * b[p + 3];
  }
  for (; p < n; ++p) s0 += a[p] * b[p];
  return (s0 + s1) + (s2 + s3);
}

}  // namespace

Decimator::Decimator(std::int64_t factor, double sampleRate, double passbandHz)
    : factor_(std::max<std::int64_t>(factor, 1)) {
  if (factor_ >= 2) taps_ = design(factor_, sampleRate, passbandHz);
}

std::vector<float> Decimator::process(std::span<const float> samples) {
  if (factor_ == 1) return {samples.begin(), samples.end()};
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const std::size_t length = taps_.size();
  if (pending_.size() < length) return {};
  const std::size_t factor = std::size_t(factor_);
  const std::size_t count = (pending_.size() - length) / factor + 1;
  std::vector<float> output(count);
  for (std::size_t k = 0; k < count; ++k) {
    output[k] = dot(pending_.data() + k * factor, taps_.data(), length);
  }
  pending_.erase(pending_.begin(), pending_.begin() + long(count * factor));
  return output;
}

}  // namespace tolva::AudioTriage
