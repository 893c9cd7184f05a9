#pragma once
#include <algorithm>
#include <vector>

#include "Platform/DiarizationRuntime/SampleSource.hpp"

namespace tolva::DiarizationRuntime {

// Samples held in memory.
class InMemorySampleSource : public SampleSource {
public:
    explicit InMemorySampleSource(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::int64_t sampleCount() const override { return static_cast<std::int64_t>(samples_.size()); }

    void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override {
        const std::int64_t start = std::clamp<std::int64_t>(offset, 0, sampleCount());
        const std::int64_t end = std::clamp<std::int64_t>(offset + std::max<std::int64_t>(count, 0), start, sampleCount());
        std::copy(samples_.begin() + start, samples_.begin() + end, destination);
    }

private:
    std::vector<float> samples_;
};

}  // namespace tolva::DiarizationRuntime
