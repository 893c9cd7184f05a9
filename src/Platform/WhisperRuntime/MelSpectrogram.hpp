#pragma once
// The log-mel spectrogram Whisper was trained on: the window's samples padded
// with silence to 30 seconds, a 400-point STFT (periodic Hann window, hop 160,
// reflected edges), power spectra through a Slaney-style mel filter bank, log10,
// clamped to 8 below the loudest value and scaled to about [-1, 1].
#include <cstdint>
#include <vector>

namespace tolva::WhisperRuntime {

inline constexpr std::int64_t sampleRate = 16000;
inline constexpr std::int64_t windowSamples = 480000;  // 30 seconds
inline constexpr std::int64_t fftLength = 400;
inline constexpr std::int64_t hopLength = 160;

class MelSpectrogram {
 public:
  // `melBins` is the checkpoint's num_mel_bins (80, or 128 for large-v3).
  explicit MelSpectrogram(std::int64_t melBins);

  std::int64_t melBins() const { return melBins_; }

  // [melBins, 3000] row-major for at most 480,000 samples. Throws
  // WhisperRuntimeError::samplesTooLong (subject: the count) for more.
  std::vector<float> compute(const std::vector<float>& samples) const;

  // The filter bank, [melBins, fftLength / 2 + 1].
  const std::vector<float>& filters() const { return filters_; }

 private:
  std::int64_t melBins_;
  std::vector<float> filters_;
  std::vector<float> window_;
};

}  // namespace tolva::WhisperRuntime
