#pragma once
#include <cstdint>
#include <vector>

namespace tolva::DiarizationRuntime {

// The segmentation network's output classes: every set of at most
// `maxSpeakersPerFrame` of its `speakers` local speakers, by growing size and
// then in lexicographic order ({}, {0}, {1}, {2}, {0,1}, {0,2}, {1,2} for 3 and 2).
class Powerset {
public:
    Powerset(std::int64_t speakers, std::int64_t maxSpeakersPerFrame);

    // The powerset with `maxSpeakersPerFrame` whose class count is `classes`;
    // throws DiarizationError::unexpectedTensorShape when none matches.
    static Powerset forClassCount(std::int64_t classes, std::int64_t maxSpeakersPerFrame);

    std::int64_t speakers() const { return speakers_; }
    std::int64_t classCount() const { return static_cast<std::int64_t>(sets_.size()); }
    const std::vector<std::int64_t>& speakersOf(std::int64_t klass) const { return sets_.at(static_cast<std::size_t>(klass)); }

    // Hard multi-label activity [frames][speakers] (0 or 1) from the most
    // likely class of each row of scores [frames][classCount].
    std::vector<float> activity(const float* scores, std::int64_t frames) const;

private:
    std::int64_t speakers_;
    std::vector<std::vector<std::int64_t>> sets_;
};

}  // namespace tolva::DiarizationRuntime
