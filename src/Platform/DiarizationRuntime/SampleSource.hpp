#pragma once
#include <cstdint>

namespace tolva::DiarizationRuntime {

// Where the diarizer reads mono 16 kHz samples from. The diarizer calls it
// from one thread at a time, though not always the same thread.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    virtual std::int64_t sampleCount() const = 0;
    // Copies up to `count` samples starting at `offset` to the start of
    // `destination`; fewer near the end of the source, none past it. The rest
    // of the destination is left as it was. May throw the source's own error,
    // which reaches the diarizer's caller unchanged.
    virtual void copySamples(float* destination, std::int64_t offset, std::int64_t count) const = 0;
};

}  // namespace tolva::DiarizationRuntime
