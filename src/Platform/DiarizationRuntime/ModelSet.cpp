#include "Platform/DiarizationRuntime/ModelSet.hpp"

#include <algorithm>
#include <chrono>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/PldaParameters.hpp"

namespace tolva::DiarizationRuntime {

std::vector<std::filesystem::path> ModelSet::missingFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (const char* name : fileNames) {
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error)) missing.push_back(folder / name);
    }
    return missing;
}

std::shared_ptr<const ModelSet> ModelSet::load(const std::filesystem::path& folder) {
    const auto missing = missingFiles(folder);
    if (!missing.empty()) throw DiarizationError(DiarizationError::Case::modelFileMissing, missing.front().string());
    const auto started = std::chrono::steady_clock::now();
    auto set = std::make_shared<ModelSet>(ModelSet{
        SegmentationModel::load(folder / "Segmentation.safetensors"),
        FilterBank::load(folder / "FBank.safetensors"),
        EmbeddingModel::load(folder / "Embedding.safetensors"),
        PldaTransform::load(folder / "PldaRho.safetensors"),
        readPldaPsi(folder / "plda-parameters.json"),
        0.0,
    });
    const auto mismatch = [](const char* what) {
        return DiarizationError(DiarizationError::Case::unexpectedTensorShape, what);
    };
    if (set->filterBank.options().melBins != set->embedding.melBins()) throw mismatch("mel bins of FBank and Embedding");
    if (set->pldaRho.inputDimension() != set->embedding.dimension()) throw mismatch("embedding size of PldaRho");
    if (static_cast<std::int64_t>(set->psi.size()) != set->pldaRho.outputDimension()) throw mismatch("psi length");
    // psi holds variances, whose square roots the clustering takes.
    if (std::any_of(set->psi.begin(), set->psi.end(), [](double variance) { return variance < 0; })) {
        throw DiarizationError(DiarizationError::Case::unreadablePldaParameters, (folder / "plda-parameters.json").string());
    }
    set->loadingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return set;
}

}  // namespace tolva::DiarizationRuntime
