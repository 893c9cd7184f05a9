#include "Platform/DiarizationRuntime/Powerset.hpp"

#include <algorithm>
#include <string>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"

namespace tolva::DiarizationRuntime {
namespace {

void addCombinations(std::int64_t speakers, std::int64_t size, std::int64_t first, std::vector<std::int64_t>& current,
                     std::vector<std::vector<std::int64_t>>& sets) {
    if (static_cast<std::int64_t>(current.size()) == size) {
        sets.push_back(current);
        return;
    }
    for (std::int64_t s = first; s < speakers; ++s) {
        current.push_back(s);
        addCombinations(speakers, size, s + 1, current, sets);
        current.pop_back();
    }
}

}  // namespace

Powerset::Powerset(std::int64_t speakers, std::int64_t maxSpeakersPerFrame) : speakers_(speakers) {
    std::vector<std::int64_t> current;
    for (std::int64_t size = 0; size <= std::min(speakers, maxSpeakersPerFrame); ++size) {
        addCombinations(speakers, size, 0, current, sets_);
    }
}

Powerset Powerset::forClassCount(std::int64_t classes, std::int64_t maxSpeakersPerFrame) {
    for (std::int64_t speakers = 1; speakers <= classes; ++speakers) {
        Powerset candidate(speakers, maxSpeakersPerFrame);
        if (candidate.classCount() == classes) return candidate;
        if (candidate.classCount() > classes) break;
    }
    throw DiarizationError(DiarizationError::Case::unexpectedTensorShape,
                           "no powerset of " + std::to_string(classes) + " classes");
}

std::vector<float> Powerset::activity(const float* scores, std::int64_t frames) const {
    const std::int64_t classes = classCount();
    std::vector<float> result(static_cast<std::size_t>(frames * speakers_), 0.0f);
    for (std::int64_t f = 0; f < frames; ++f) {
        const float* row = scores + f * classes;
        const auto best = std::max_element(row, row + classes) - row;
        for (const auto speaker : sets_[static_cast<std::size_t>(best)]) {
            result[static_cast<std::size_t>(f * speakers_ + speaker)] = 1.0f;
        }
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime
