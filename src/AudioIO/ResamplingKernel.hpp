#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tolva::AudioIO {

// One Kaiser-windowed sinc polyphase filter between two integer rates. Output
// frame j stands at input position j * down / up; it is the dot product of the
// input frames b - halfWidth ... b + halfWidth (b = floor(j * down / up)) with
// the taps of phase (j * down) mod up. Input outside the signal counts as 0.
struct ResamplingKernel {
  std::int64_t up = 1;    // output rate / gcd
  std::int64_t down = 1;  // input rate / gcd
  std::size_t halfWidth = 0;
  std::size_t width = 1;  // 2 * halfWidth + 1
  // `up` rows of `width` taps, phase 0 first; empty when the ratio is 1:1 or
  // there are more than 1,024 phases (taps are then computed per frame).
  std::vector<float> table;
  double corner = 0;   // cut-off as a fraction of the input Nyquist frequency
  double support = 0;  // half-length of the window, in input frames

  // Rates are rounded to whole hertz (halves away from zero), at least 1.
  ResamplingKernel(double fromRate, double toRate);

  bool passesThrough() const { return up == down; }

  // The `width` taps for a fractional input position in [0, 1), normalised
  // so that they sum to 1.
  std::vector<float> taps(double fraction) const;

  // The taps of `phase`: a row of the table, or computed into `scratch`.
  std::span<const float> phaseTaps(std::int64_t phase, std::vector<float>& scratch) const;

  // Output frames of an input of `inputFrames` frames: ceil(inputFrames * up / down).
  std::int64_t outputFrames(std::int64_t inputFrames) const {
    return (up * inputFrames + down - 1) / down;
  }

  // Computes outputs [firstOutput, firstOutput + count) into `out`, where
  // `input`[k] is input frame `inputStart` + k and covers every frame the
  // outputs touch. The stream and random-access readers both go through
  // here, so they agree to the last bit.
  void render(std::span<const float> input, std::int64_t inputStart,
              std::int64_t firstOutput, std::size_t count, float* out) const;
};

}  // namespace tolva::AudioIO
