#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/DiarizationAnalysis.hpp"

namespace tolva::DiarizationRuntime {

// One stretch of one speaker, in seconds from the start of the source.
// `quality` is the speaker's mean activity over the stretch across the
// windows that saw it (0 to 1); `embedding` the mean embedding of the
// speaker's windows that overlap it.
struct DiarizedSegment {
    std::string speaker;
    float start = 0;
    float end = 0;
    float quality = 0;
    std::vector<float> embedding;

    bool operator==(const DiarizedSegment&) const = default;
};

// A window's local speaker and its embedding, with the speaker it was given
// (empty when none).
struct ChunkEmbedding {
    std::int64_t chunk = 0;
    std::int64_t localSpeaker = 0;
    std::string speaker;
    std::vector<float> embedding;

    bool operator==(const ChunkEmbedding&) const = default;
};

struct DiarizationResult {
    // In order of start, then speaker label.
    std::vector<DiarizedSegment> segments;
    // Each speaker's mean embedding, for speakers that have one.
    std::map<std::string, std::vector<float>> speakerEmbeddings;
    // Only when the configuration asks for them.
    std::vector<ChunkEmbedding> chunkEmbeddings;
    DiarizationTimings timings;

    bool operator==(const DiarizationResult&) const = default;
};

}  // namespace tolva::DiarizationRuntime
