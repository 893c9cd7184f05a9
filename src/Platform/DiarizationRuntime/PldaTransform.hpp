#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tolva::DiarizationRuntime {

// Projects speaker embeddings into the PLDA space where VBx clusters them:
// centring, length normalisation, LDA, a second centring and length
// normalisation, then the PLDA transform already diagonalised so that the
// across-speaker variances are the "psi" vector. Tensors "mean1" [E],
// "lda" [E][L], "mean2" [L], "mu" [L], "tr" [L][L]. Immutable; thread-safe.
class PldaTransform {
public:
    struct Parameters {
        std::vector<double> mean1;
        std::vector<double> lda;  // [input][output]
        std::vector<double> mean2;
        std::vector<double> mu;
        std::vector<double> transform;  // [output][output]
    };

    // Throws DiarizationError::unexpectedTensorShape when the sizes disagree.
    explicit PldaTransform(Parameters parameters);

    // Throws DiarizationError::modelFileMissing, unreadableModelFile,
    // missingTensor or unexpectedTensorShape.
    static PldaTransform load(const std::filesystem::path& path);

    std::int64_t inputDimension() const { return input_; }
    std::int64_t outputDimension() const { return output_; }

    // One row of `outputDimension()` features per embedding.
    std::vector<std::vector<double>> project(const std::vector<std::vector<float>>& embeddings) const;

private:
    std::int64_t input_ = 0;
    std::int64_t output_ = 0;
    Parameters p_;
};

}  // namespace tolva::DiarizationRuntime
