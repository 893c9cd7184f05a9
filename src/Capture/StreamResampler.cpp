#include "Capture/StreamResampler.hpp"

#include "Capture/RecordingFormat.hpp"

#include <cmath>
#include <soxr.h>

namespace tolva::Capture {

struct StreamResampler::Converter {
  soxr_t soxr = nullptr;
  ~Converter() { soxr_delete(soxr); }
};

StreamResampler::StreamResampler(double sourceRate, std::shared_ptr<Converter> converter)
    : sourceRate_(sourceRate), converter_(std::move(converter)) {}

std::optional<StreamResampler> StreamResampler::make(double sourceRate) {
  if (!std::isfinite(sourceRate) || sourceRate <= 0) return std::nullopt;
  soxr_error_t error = nullptr;
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
  soxr_t soxr = soxr_create(sourceRate, RecordingFormat::sampleRate, 1, &error, &io, &quality, nullptr);
  if (error || !soxr) {
    soxr_delete(soxr);
    return std::nullopt;
  }
  auto converter = std::make_shared<Converter>();
  converter->soxr = soxr;
  return StreamResampler(sourceRate, std::move(converter));
}

std::vector<float> StreamResampler::convert(const std::vector<float>& samples) {
  std::vector<float> result;
  if (samples.empty()) return result;
  const auto estimate =
      static_cast<std::size_t>(std::ceil(double(samples.size()) * RecordingFormat::sampleRate / sourceRate_));
  const std::size_t capacity = estimate + 4096;
  std::vector<float> buffer(capacity);
  result.reserve(estimate + 64);
  std::size_t offset = 0;
  for (;;) {
    std::size_t taken = 0, made = 0;
    // Never called with a null input: that would end the stream and flush.
    const soxr_error_t error = soxr_process(converter_->soxr, samples.data() + offset, samples.size() - offset,
                                            &taken, buffer.data(), capacity, &made);
    if (error) break;
    offset += taken;
    result.insert(result.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(made));
    const bool inputLeft = offset < samples.size();
    if (!((inputLeft || made >= capacity) && (made > 0 || taken > 0))) break;
  }
  return result;
}

std::vector<float> atRecordingRate(std::optional<StreamResampler>& converter, const std::vector<float>& samples,
                                   double sourceRate) {
  if (sourceRate == RecordingFormat::sampleRate) return samples;
  if (!converter || converter->sourceRate() != sourceRate) converter = StreamResampler::make(sourceRate);
  if (!converter) return {};
  return converter->convert(samples);
}

}  // namespace tolva::Capture
