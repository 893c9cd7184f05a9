#include "Platform/DiarizationRuntime/PldaTransform.hpp"

#include <cmath>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/ModelFileError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"

namespace tolva::DiarizationRuntime {
namespace {

std::vector<double> widen(const std::vector<float>& values) { return {values.begin(), values.end()}; }

void normalise(std::vector<double>& x, double length) {
    double norm = 0.0;
    for (const double v : x) norm += v * v;
    norm = std::sqrt(norm);
    if (norm > 0.0) {
        for (double& v : x) v *= length / norm;
    }
}

}  // namespace

PldaTransform::PldaTransform(Parameters parameters) : p_(std::move(parameters)) {
    input_ = static_cast<std::int64_t>(p_.mean1.size());
    output_ = static_cast<std::int64_t>(p_.mean2.size());
    const auto input = static_cast<std::size_t>(input_);
    const auto output = static_cast<std::size_t>(output_);
    if (input == 0 || output == 0 || p_.lda.size() != input * output || p_.mu.size() != output ||
        p_.transform.size() != output * output) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, "PLDA parameters");
    }
}

PldaTransform PldaTransform::load(const std::filesystem::path& path) try {
    const Safetensors::SafetensorsFile file(path);
    const Safetensors::Tensor lda = file.tensor("lda");
    if (lda.rank() != 2 || lda.dim(0) < 1 || lda.dim(1) < 1) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, "lda");
    }
    const std::int64_t input = lda.dim(0);
    const std::int64_t output = lda.dim(1);
    return PldaTransform(Parameters{widen(file.read("mean1", {input})), widen(lda.values),
                                    widen(file.read("mean2", {output})), widen(file.read("mu", {output})),
                                    widen(file.read("tr", {output, output}))});
} catch (const Safetensors::SafetensorsError& error) {
    throw modelFileError(error);
}

std::vector<std::vector<double>> PldaTransform::project(const std::vector<std::vector<float>>& embeddings) const {
    const auto e = static_cast<std::size_t>(input_);
    const auto l = static_cast<std::size_t>(output_);
    std::vector<std::vector<double>> result;
    result.reserve(embeddings.size());
    for (const auto& embedding : embeddings) {
        if (embedding.size() != e) {
            throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, "embedding for PLDA");
        }
        std::vector<double> centred(e);
        for (std::size_t i = 0; i < e; ++i) centred[i] = embedding[i] - p_.mean1[i];
        normalise(centred, std::sqrt(static_cast<double>(e)));
        std::vector<double> reduced(l, 0.0);
        for (std::size_t i = 0; i < e; ++i) {
            for (std::size_t j = 0; j < l; ++j) reduced[j] += p_.lda[i * l + j] * centred[i];
        }
        for (std::size_t j = 0; j < l; ++j) reduced[j] -= p_.mean2[j];
        normalise(reduced, std::sqrt(static_cast<double>(l)));
        std::vector<double> features(l, 0.0);
        for (std::size_t r = 0; r < l; ++r) {
            for (std::size_t j = 0; j < l; ++j) features[r] += (reduced[j] - p_.mu[j]) * p_.transform[r * l + j];
        }
        result.push_back(std::move(features));
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime
