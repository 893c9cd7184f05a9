#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Conditioning/ConditioningStage.hpp"

namespace tolva::Conditioning {

// A look-ahead peak limiter: no output sample exceeds `ceiling`, and the gain
// falls up to hold + look samples before a peak, holds while peaks continue
// and recovers as smoothly after. Output lags input by look + hold samples
// until the flush.
class Limiter : public ConditioningStage {
 public:
  // The working ceiling lies limiterMarginDB below `ceilingDBTP`.
  Limiter(double ceilingDBTP, double sampleRate);

  std::vector<float> process(std::span<const float> block) override;
  std::vector<float> flush() override;

  float ceiling() const { return ceiling_; }
  std::size_t look() const { return look_; }
  std::size_t hold() const { return hold_; }
  // Emitted samples whose magnitude exceeded the ceiling before limiting.
  std::int64_t limitedSamples() const { return limitedSamples_; }
  // Samples kept for context (already emitted) and still to be emitted.
  std::size_t history() const { return history_; }
  std::size_t buffered() const { return buffer_.size(); }

 private:
  // Emits into `out` what the buffer allows.
  void emit(bool final, std::vector<float>& out);
  // The first sample at or after `from` above the ceiling, or the buffer's size.
  std::size_t nextPeak(std::size_t from) const;
  // Limits the candidates [start, start + count) in `out`, which holds them
  // as copied, around each run of nearby peaks.
  void limitAroundPeaks(std::size_t start, std::size_t count, float* out);
  void limit(std::size_t from, std::size_t to, std::size_t start, std::size_t count, float* out);

  float ceiling_;
  std::size_t look_;
  std::size_t hold_;
  std::vector<float> buffer_;
  std::size_t history_ = 0;
  std::int64_t limitedSamples_ = 0;
  // Working space of limit(), at most one step plus its context, kept
  // between calls.
  std::vector<float> need_, prefix_, suffix_, extended_;
};

}  // namespace tolva::Conditioning
