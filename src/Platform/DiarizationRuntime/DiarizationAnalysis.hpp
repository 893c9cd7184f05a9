#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace tolva::DiarizationRuntime {

// How long each stage of a diarization took, in seconds.
struct DiarizationTimings {
    double audioLoadingSeconds = 0;
    double segmentationSeconds = 0;
    double embeddingSeconds = 0;
    double clusteringSeconds = 0;

    bool operator==(const DiarizationTimings&) const = default;
};

// What analysing a whole source leaves for clustering: the local speakers'
// activity in every window and their embeddings.
struct DiarizationAnalysis {
    std::int64_t sampleCount = 0;
    double sampleRate = 16000;
    std::int64_t windowSamples = 0;
    std::int64_t stepSamples = 0;
    std::int64_t chunkCount = 0;
    std::int64_t framesPerChunk = 0;
    std::int64_t localSpeakers = 0;
    // Output frames of the segmentation network, in samples.
    std::int64_t frameStep = 0;
    std::int64_t frameDuration = 0;
    // [chunk][frame][local speaker], 0 or 1.
    std::vector<float> activity;
    // [chunk * localSpeakers + speaker]; absent for silent speakers and
    // those below the minimum segment duration.
    std::vector<std::optional<std::vector<float>>> embeddings;
    // Whether that speaker speaks alone long enough to train the clustering.
    std::vector<bool> trainable;
    DiarizationTimings timings;

    bool operator==(const DiarizationAnalysis&) const = default;
};

}  // namespace tolva::DiarizationRuntime
