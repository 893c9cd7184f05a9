#include "AudioTriage/WelchSpectrum.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioTriage/Percentile.hpp"
#include "AudioTriage/TriageThresholds.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

namespace {

bool isPowerOfTwo(std::int64_t n) { return n >= 2 && (n & (n - 1)) == 0; }

kiss_fftr_cfg makeSetup(std::int64_t size) {
  TolvaCore::precondition(isPowerOfTwo(size), "a Welch segment is a power of two of at least 2");
  kiss_fftr_cfg setup = kiss_fftr_alloc(int(size), 0, nullptr, nullptr);
  TolvaCore::precondition(setup != nullptr, "the FFT set-up was refused");
  return setup;
}

}  // namespace

WelchSpectrum::WelchSpectrum(std::int64_t size)
    : size_(size),
      power_(std::size_t(size / 2), 0.0),
      window_(std::size_t(size)),
      windowed_(std::size_t(size)),
      bins_(std::size_t(size / 2 + 1)),
      setup_(makeSetup(size)) {
  for (std::int64_t n = 0; n < size; ++n) {
    window_[std::size_t(n)] = float(0.5 * (1 - std::cos(2 * std::numbers::pi * double(n) / double(size))));
  }
}

WelchSpectrum::~WelchSpectrum() { kiss_fftr_free(setup_); }

void WelchSpectrum::add(std::span<const float> samples) {
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const std::size_t size = std::size_t(size_);
  std::size_t offset = 0;
  while (pending_.size() - offset >= size) {
    addSegment(pending_.data() + offset);
    offset += size / 2;
  }
  pending_.erase(pending_.begin(), pending_.begin() + long(offset));
}

void WelchSpectrum::addSegment(const float* start) {
  for (std::size_t n = 0; n < windowed_.size(); ++n) windowed_[n] = start[n] * window_[n];
  kiss_fftr(setup_, windowed_.data(), bins_.data());
  for (std::size_t k = 0; k < power_.size(); ++k) {
    power_[k] += double(bins_[k].r * bins_[k].r + bins_[k].i * bins_[k].i);
  }
  ++segments_;
}

std::optional<double> WelchSpectrum::bandwidth(double sampleRate) const {
  if (segments_ <= 0) return std::nullopt;
  const double bin = sampleRate / double(size_);
  const double nyquist = sampleRate / 2;
  const double width = TriageThresholds::bandWidthHz;

  struct Band {
    double start;
    double level;
  };
  std::vector<Band> bands;
  for (double start = 0; nyquist > 0; start += width) {
    const auto first = std::int64_t(std::ceil(start / bin));
    const auto end = std::min<std::int64_t>(size_ / 2, std::int64_t(std::ceil((start + width) / bin)));
    if (first < end) {
      double sum = 0;
      for (std::int64_t k = first; k < end; ++k) sum += 10 * std::log10(std::max(power_[std::size_t(k)], 1e-30));
      bands.push_back({start, sum / double(end - first)});
    }
    if (start + width >= nyquist) break;
  }

  double referenceSum = 0;
  int referenceCount = 0;
  for (const Band& band : bands) {
    if (band.start >= TriageThresholds::referenceBandLowHz && band.start < TriageThresholds::referenceBandHighHz) {
      referenceSum += band.level;
      ++referenceCount;
    }
  }
  if (referenceCount == 0) return nyquist;
  const double missingBelow = referenceSum / referenceCount - TriageThresholds::bandwidthDropDB;

  double result = nyquist;
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    if (!(band->start >= TriageThresholds::bandwidthSearchStartHz && band->level < missingBelow)) break;
    result = band->start;
  }
  return result;
}

std::optional<WelchSpectrum::Hum> WelchSpectrum::hum(double sampleRate) const {
  if (segments_ < 1) return std::nullopt;
  const double bin = sampleRate / double(size_);
  std::optional<Hum> best;
  for (const auto& family : TriageThresholds::humFrequencies) {
    for (const double f : family) {
      const auto lo = std::max<std::int64_t>(std::int64_t(std::floor((f - TriageThresholds::humSearchHz) / bin)), 1);
      const auto hi =
          std::min<std::int64_t>(size_ / 2 - 1, std::int64_t(std::ceil((f + TriageThresholds::humSearchHz) / bin)));
      if (lo >= hi) continue;
      double peak = 0;
      std::vector<double> neighbours;
      for (std::int64_t k = lo; k <= hi; ++k) {
        const double distance = std::abs(double(k) * bin - f);
        const double power = power_[std::size_t(k)];
        if (distance <= TriageThresholds::humPeakToleranceHz) {
          peak = std::max(peak, power);
        } else if (distance > TriageThresholds::humNeighbourGapHz && distance < TriageThresholds::humSearchHz) {
          neighbours.push_back(power);
        }
      }
      if (neighbours.empty() || !(peak > 0)) continue;
      const double prominence = 10 * std::log10(peak / std::max(percentile(neighbours, 50), 1e-30));
      if (!best || prominence > best->prominenceDB) best = Hum{prominence, f};
    }
  }
  return best;
}

}  // namespace tolva::AudioTriage
