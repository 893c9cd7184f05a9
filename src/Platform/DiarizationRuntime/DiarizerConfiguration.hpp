#pragma once
#include <cstdint>
#include <optional>

namespace tolva::DiarizationRuntime {

// Everything the diarizer can be told; the defaults are its own. validate()
// throws DiarizationError::invalidConfiguration naming the first bad field.
struct DiarizerConfiguration {
    struct Segmentation {
        double sampleRate = 16000;
        double windowSeconds = 10;
        // Step between windows as a fraction of the window length.
        double stepRatio = 0.1;
        std::int64_t batchSize = 8;
        // Speech runs shorter than this are dropped, pauses shorter than this
        // filled, per speaker, after reconstruction.
        double minDurationOn = 0;
        double minDurationOff = 0;
        double onset = 0.5;
        double offset = 0.5;

        bool operator==(const Segmentation&) const = default;
    };
    struct Embedding {
        // Consecutive windows that share one pass of the embedding network;
        // more is faster and takes more memory per core.
        std::int64_t batchSize = 16;
        // A local speaker active for less than this in a window gets no embedding.
        double minSegmentSeconds = 0;
        // Embed each speaker from the frames where it speaks alone, when there are enough.
        bool excludeOverlap = true;

        bool operator==(const Embedding&) const = default;
    };
    struct Clustering {
        // Agglomerative warm start: cut distance between normalised centroids.
        double threshold = 0.6;
        double fa = 0.07;
        double fb = 0.8;
        std::int64_t maxIterations = 20;
        double tolerance = 1e-4;
        double initialSmoothing = 7.0;
        // A window's speaker trains the clustering only with at least this
        // fraction of the window spoken alone.
        double minActiveRatio = 0.2;
        std::optional<std::int64_t> numberOfSpeakers;
        std::optional<std::int64_t> minSpeakers;
        std::optional<std::int64_t> maxSpeakers;

        bool operator==(const Clustering&) const = default;
    };
    struct PostProcessing {
        // Keep at most one speaker at any moment in the segments.
        bool exclusive = true;

        bool operator==(const PostProcessing&) const = default;
    };

    Segmentation segmentation;
    Embedding embedding;
    Clustering clustering;
    PostProcessing postProcessing;
    // Also return every window's per-speaker embedding with the result.
    bool includeChunkEmbeddings = true;

    void validate() const;

    bool operator==(const DiarizerConfiguration&) const = default;
};

}  // namespace tolva::DiarizationRuntime
