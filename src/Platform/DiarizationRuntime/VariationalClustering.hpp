#pragma once
#include <cstdint>
#include <vector>

namespace tolva::DiarizationRuntime {

// Variational Bayes clustering of PLDA features under a speaker model whose
// across-speaker variances are `psi` (VBx, without the HMM: each embedding
// is its own observation). Started from hard initial labels smoothed by a
// softmax; speakers whose prior falls to nothing are dropped by the caller.
struct VariationalClustering {
    double fa = 0.07;
    double fb = 0.8;
    std::int64_t maxIterations = 20;
    double tolerance = 1e-4;
    double initialSmoothing = 7.0;

    struct Result {
        std::vector<std::vector<double>> responsibilities;  // [embedding][speaker]
        std::vector<double> priors;                         // [speaker]
    };

    // `features` [n][psi.size()], `initialLabels` [n] in 0..k-1.
    Result run(const std::vector<std::vector<double>>& features, const std::vector<double>& psi,
               const std::vector<std::int64_t>& initialLabels) const;
};

}  // namespace tolva::DiarizationRuntime
