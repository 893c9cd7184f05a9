#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace tolva::Capture {

// Converts one run's blocks from their capture rate to 48,000 Hz, keeping
// the converter's state from one block to the next. The stream is never
// ended, so the converter's delay surfaces at the start of later calls
// instead of being flushed. Used by one recorder at a time.
class StreamResampler {
 public:
  // None when no converter can be made for the rate.
  static std::optional<StreamResampler> make(double sourceRate);

  // 48 kHz samples for `samples` at sourceRate; empty for an empty input.
  // A converter error returns what was converted so far.
  std::vector<float> convert(const std::vector<float>& samples);

  double sourceRate() const { return sourceRate_; }

 private:
  struct Converter;
  StreamResampler(double sourceRate, std::shared_ptr<Converter> converter);
  double sourceRate_;
  std::shared_ptr<Converter> converter_;
};

// `samples` captured at `sourceRate`, at 48,000 Hz: as they are at that rate,
// else through `converter`, which is made anew when the rate changes. Empty
// when no converter can be made for the rate.
std::vector<float> atRecordingRate(std::optional<StreamResampler>& converter, const std::vector<float>& samples,
                                   double sourceRate);

}  // namespace tolva::Capture
