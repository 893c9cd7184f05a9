#pragma once
#include <cstdint>

#include "Platform/DiarizationRuntime/SampleSource.hpp"
#include "TolvaCore/PCMSource.hpp"

namespace tolva::SpeakerSeparation {

// Lets the diarizer read the application's sound. Holds the source by
// reference: it must outlive the adapter.
class PCMSampleSource final : public DiarizationRuntime::SampleSource {
 public:
  explicit PCMSampleSource(TolvaCore::PCMSource& source) : source_(source) {}

  std::int64_t sampleCount() const override { return source_.frameCount(); }

  // Reads [max(offset, 0), min(that + count, frameCount)) and copies at most
  // `count` of the samples returned to the start of `destination`; the rest
  // of the buffer is left alone. Nothing for count < 1 or an empty stretch.
  // Failures of the source's readFrames are passed on.
  void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override;

 private:
  TolvaCore::PCMSource& source_;
};

}  // namespace tolva::SpeakerSeparation
