#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tolva::AudioTriage {

// Lowers the sample rate by a whole factor behind a Kaiser-windowed sinc
// low-pass (about 70 dB of stop band), so that the hum spectrum sees no
// aliased speech. Output k is the filter over input [k × factor, k × factor
// + taps); no output is made until a whole filter length has arrived.
class Decimator {
 public:
  // `factor` below 2 passes the sound through unchanged. Otherwise the
  // transition band runs from `passbandHz` to half the output rate (at least
  // a tenth of the output rate wide).
  Decimator(std::int64_t factor, double sampleRate, double passbandHz);

  // The outputs the samples complete, in order.
  std::vector<float> process(std::span<const float> samples);

  std::int64_t factor() const { return factor_; }
  // Odd in length; empty for a factor of 1.
  const std::vector<float>& taps() const { return taps_; }

 private:
  std::int64_t factor_;
  std::vector<float> taps_;
  std::vector<float> pending_;
};

}  // namespace tolva::AudioTriage
