#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TolvaCore/PCMSource.hpp"

namespace tolva::AudioTriageTests {

std::vector<float> sine(double frequency, double rate, std::size_t frames, double amplitude, double phase = 0);
// Gaussian white noise of the given RMS, the same for the same seed.
std::vector<float> whiteNoise(std::size_t frames, double rms, unsigned seed = 1);
// Noise with equal power in every FFT bin below `cutoffHz` and none above:
// a brick-wall low-pass. `frames` a power of two.
std::vector<float> bandLimitedNoise(double rate, std::size_t frames, double cutoffHz, double rms, unsigned seed = 1);
// `a` followed by `b`.
std::vector<float> joined(std::vector<float> a, const std::vector<float>& b);

// A source that gives its samples, reads nothing from `shortAt` on, and
// throws its AudioIOError from `failAt` on.
class ScriptedSource final : public TolvaCore::PCMSource {
 public:
  ScriptedSource(double rate, std::vector<float> samples) : rate_(rate), samples_(std::move(samples)) {}
  std::optional<std::int64_t> shortAt;
  std::optional<std::int64_t> failAt;
  std::int64_t reads = 0;

  double sampleRate() const override { return rate_; }
  std::int64_t frameCount() const override { return std::int64_t(samples_.size()); }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

 private:
  double rate_;
  std::vector<float> samples_;
};

}  // namespace tolva::AudioTriageTests
