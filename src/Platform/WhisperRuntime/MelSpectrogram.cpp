#include "Platform/WhisperRuntime/MelSpectrogram.hpp"

#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <cblas.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace tolva::WhisperRuntime {
namespace {

constexpr std::int64_t frequencyBins = fftLength / 2 + 1;
constexpr std::int64_t frameCount = windowSamples / hopLength;

// Slaney's mel scale: linear below 1 kHz, logarithmic above.
double hzToMel(double hz) {
  constexpr double linearStep = 200.0 / 3, logStart = 1000.0, logStep = 0.06875177742094912;  // ln(6.4) / 27
  return hz < logStart ? hz / linearStep : logStart / linearStep + std::log(hz / logStart) / logStep;
}

double melToHz(double mel) {
  constexpr double linearStep = 200.0 / 3, logStart = 1000.0, logStep = 0.06875177742094912;
  const double logStartMel = logStart / linearStep;
  return mel < logStartMel ? mel * linearStep : logStart * std::exp(logStep * (mel - logStartMel));
}

std::vector<float> slaneyFilters(std::int64_t melBins) {
  std::vector<double> edges(melBins + 2);
  const double top = hzToMel(sampleRate / 2.0);
  for (std::int64_t i = 0; i < melBins + 2; ++i) edges[i] = melToHz(top * i / static_cast<double>(melBins + 1));
  std::vector<float> filters(melBins * frequencyBins);
  for (std::int64_t m = 0; m < melBins; ++m) {
    const double norm = 2.0 / (edges[m + 2] - edges[m]);
    for (std::int64_t k = 0; k < frequencyBins; ++k) {
      const double hz = k * (sampleRate / 2.0) / (frequencyBins - 1);
      const double rising = (hz - edges[m]) / (edges[m + 1] - edges[m]);
      const double falling = (edges[m + 2] - hz) / (edges[m + 2] - edges[m + 1]);
      filters[m * frequencyBins + k] = static_cast<float>(std::max(0.0, std::min(rising, falling)) * norm);
    }
  }
  return filters;
}

struct FftrDeleter {
  void operator()(kiss_fftr_cfg config) const { kiss_fftr_free(config); }
};

}  // namespace

MelSpectrogram::MelSpectrogram(std::int64_t melBins)
    : melBins_(melBins), filters_(slaneyFilters(melBins)), window_(fftLength) {
  for (std::int64_t n = 0; n < fftLength; ++n) {
    window_[n] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / fftLength));
  }
}

std::vector<float> MelSpectrogram::compute(const std::vector<float>& samples) const {
  if (static_cast<std::int64_t>(samples.size()) > windowSamples) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::samplesTooLong, std::to_string(samples.size()),
                              "more samples than one 30-second window");
  }
  // Centre the frames: reflect fftLength / 2 samples at both ends of the padded window.
  constexpr std::int64_t half = fftLength / 2;
  // Kept per thread from one window to the next: fresh megabytes on every
  // call cost more in page faults than the transforms themselves.
  thread_local std::vector<float> padded, power;
  padded.assign(windowSamples + 2 * half, 0.0f);
  std::copy(samples.begin(), samples.end(), padded.begin() + half);
  for (std::int64_t i = 1; i <= half; ++i) {
    padded[half - i] = padded[half + i];
    padded[half + windowSamples - 1 + i] = padded[half + windowSamples - 1 - i];
  }

  std::unique_ptr<kiss_fftr_state, FftrDeleter> fft(kiss_fftr_alloc(fftLength, 0, nullptr, nullptr));
  std::vector<float> frame(fftLength);
  std::vector<kiss_fft_cpx> spectrum(frequencyBins);
  power.resize(frequencyBins * frameCount);  // [frame, bin], every value written below
  for (std::int64_t t = 0; t < frameCount; ++t) {
    const float* start = padded.data() + t * hopLength;
    for (std::int64_t n = 0; n < fftLength; ++n) frame[n] = start[n] * window_[n];
    kiss_fftr(fft.get(), frame.data(), spectrum.data());
    for (std::int64_t k = 0; k < frequencyBins; ++k) {
      power[t * frequencyBins + k] = spectrum[k].r * spectrum[k].r + spectrum[k].i * spectrum[k].i;
    }
  }

  // All frames through the filter bank at once: [melBins, bins] · [frames, bins]ᵀ.
  std::vector<float> mel(melBins_ * frameCount);
  cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(melBins_), static_cast<int>(frameCount),
              static_cast<int>(frequencyBins), 1.0f, filters_.data(), static_cast<int>(frequencyBins), power.data(),
              static_cast<int>(frequencyBins), 0.0f, mel.data(), static_cast<int>(frameCount));
  float loudest = -std::numeric_limits<float>::infinity();
  for (float& value : mel) {
    value = std::log10(std::max(value, 1e-10f));
    loudest = std::max(loudest, value);
  }
  for (float& value : mel) value = (std::max(value, loudest - 8.0f) + 4.0f) / 4.0f;
  return mel;
}

}  // namespace tolva::WhisperRuntime
