#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"
#include "Platform/DiarizationRuntime/PldaTransform.hpp"

namespace tolva::DiarizationRuntime {

// Groups the local speakers of all windows into global speakers: an
// agglomerative warm start on normalised embeddings, variational Bayes
// clustering in PLDA space, k-means when a fixed or bounded count disagrees,
// then, window by window, the assignment of local speakers to distinct
// speakers that maximises cosine similarity to the speakers' centroids.
struct SpeakerClustering {
    struct Input {
        std::int64_t chunks = 0;
        std::int64_t localSpeakers = 0;
        // [chunk * localSpeakers + speaker]; absent where no embedding was made.
        std::vector<std::optional<std::vector<float>>> embeddings;
        // Whether that speaker speaks alone long enough to train the clustering.
        std::vector<bool> trainable;
    };
    struct Result {
        // [chunk * localSpeakers + speaker] -> speaker number, or -1.
        std::vector<std::int64_t> assignments;
        // Per speaker number: the mean embedding of the local speakers given
        // to it (empty when no embedding exists at all).
        std::vector<std::vector<float>> centroids;
    };

    static Result cluster(const Input& input, const PldaTransform& plda, const std::vector<double>& psi,
                          const DiarizerConfiguration::Clustering& options);
};

}  // namespace tolva::DiarizationRuntime
