#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/DiarizationAnalysis.hpp"
#include "Platform/DiarizationRuntime/DiarizationResult.hpp"
#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"

namespace tolva::DiarizationRuntime {

// Rebuilds one timeline from the overlapping windows once their local
// speakers have speaker numbers: the number of people talking in each frame
// (the windows' rounded mean), each speaker's summed activity across windows,
// the most active speakers up to that number in each frame, and runs of
// active frames as segments.
struct SpeakerTimeline {
    static std::string label(std::int64_t speaker);

    // `assignments` [chunk * localSpeakers + speaker] -> speaker number or -1;
    // `centroids` per speaker number. Throws DiarizationError::noSpeechDetected
    // when no frame holds speech.
    static std::vector<DiarizedSegment> reconstruct(const DiarizationAnalysis& analysis,
                                                    const std::vector<std::int64_t>& assignments,
                                                    const std::vector<std::vector<float>>& centroids,
                                                    const DiarizerConfiguration& configuration);
};

}  // namespace tolva::DiarizationRuntime
