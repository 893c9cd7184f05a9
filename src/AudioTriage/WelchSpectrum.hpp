#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <kiss_fftr.h>

namespace tolva::AudioTriage {

// A power spectrum averaged over Hann-windowed segments that overlap by
// half (Welch's method), fed block by block. Only ratios between bins of one
// spectrum are read, so its absolute scale does not matter.
class WelchSpectrum {
 public:
  // `size` points per segment, a power of two of at least 2 (a programming
  // error otherwise). Bin k stands for k × sampleRate / size.
  explicit WelchSpectrum(std::int64_t size);
  ~WelchSpectrum();
  WelchSpectrum(const WelchSpectrum&) = delete;
  WelchSpectrum& operator=(const WelchSpectrum&) = delete;

  // Takes samples in order and adds every segment they complete; fewer than
  // `size` samples wait for the next call.
  void add(std::span<const float> samples);

  // The highest frequency of the sound at `sampleRate`: the start of the
  // lowest 250 Hz band of the run of bands from the top, all at or above
  // 3 kHz, that lie more than 50 dB below the mean level of the bands
  // starting in 1 to 3 kHz; the Nyquist frequency when the top band is not
  // that far below. None before the first segment.
  std::optional<double> bandwidth(double sampleRate) const;

  struct Hum {
    double prominenceDB;  // the line above the median of its neighbour bins
    double frequencyHz;   // the candidate line, e.g. 50 or 120

    bool operator==(const Hum&) const = default;
  };
  // The most prominent mains-hum line of the 50 Hz and 60 Hz families at
  // `sampleRate`; the 50 Hz family wins a tie. None before the first segment
  // or when no candidate has both a peak and neighbour bins.
  std::optional<Hum> hum(double sampleRate) const;

  std::int64_t size() const { return size_; }
  std::int64_t segments() const { return segments_; }
  // Samples waiting for a segment.
  std::int64_t pendingCount() const { return std::int64_t(pending_.size()); }
  // Per bin below size/2, the sum over segments of the squared magnitude.
  const std::vector<double>& power() const { return power_; }

 private:
  void addSegment(const float* start);

  std::int64_t size_;
  std::int64_t segments_ = 0;
  std::vector<double> power_;
  std::vector<float> window_;
  std::vector<float> pending_;
  std::vector<float> windowed_;
  std::vector<kiss_fft_cpx> bins_;
  kiss_fftr_cfg setup_;
};

}  // namespace tolva::AudioTriage
