#include "Signals.hpp"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "AudioIO/AudioIOError.hpp"

namespace tolva::AudioTriageTests {

std::vector<float> sine(double frequency, double rate, std::size_t frames, double amplitude, double phase) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / rate + phase));
  }
  return samples;
}

std::vector<float> whiteNoise(std::size_t frames, double rms, unsigned seed) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal(0, rms);
  std::vector<float> samples(frames);
  for (float& sample : samples) sample = float(normal(generator));
  return samples;
}

std::vector<float> bandLimitedNoise(double rate, std::size_t frames, double cutoffHz, double rms, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
  std::vector<kiss_fft_cpx> bins(frames / 2 + 1, kiss_fft_cpx{0, 0});
  std::size_t used = 0;
  for (std::size_t k = 1; k < bins.size() && double(k) * rate / double(frames) < cutoffHz; ++k, ++used) {
    const double p = phase(generator);
    bins[k] = {float(std::cos(p)), float(std::sin(p))};
  }
  kiss_fftr_cfg inverse = kiss_fftr_alloc(int(frames), 1, nullptr, nullptr);
  std::vector<float> samples(frames);
  kiss_fftri(inverse, bins.data(), samples.data());
  kiss_fftr_free(inverse);
  // Each used bin is a cosine of amplitude 2: a mean square of 2 per bin.
  const double scale = rms / std::sqrt(2.0 * double(used));
  for (float& sample : samples) sample = float(sample * scale);
  return samples;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<float> ScriptedSource::readFrames(std::int64_t lower, std::int64_t upper) {
  ++reads;
  if (failAt && upper > *failAt) throw AudioIO::AudioIOError::readFailed("scripted.caf");
  if (shortAt && lower >= *shortAt) return {};
  lower = std::clamp<std::int64_t>(lower, 0, frameCount());
  upper = std::clamp<std::int64_t>(upper, lower, frameCount());
  return {samples_.begin() + lower, samples_.begin() + upper};
}

}  // namespace tolva::AudioTriageTests
