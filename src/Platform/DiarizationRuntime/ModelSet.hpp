#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/DiarizationRuntime/EmbeddingModel.hpp"
#include "Platform/DiarizationRuntime/FilterBank.hpp"
#include "Platform/DiarizationRuntime/PldaTransform.hpp"
#include "Platform/DiarizationRuntime/SegmentationModel.hpp"

namespace tolva::DiarizationRuntime {

// Everything a diarizer runs on, loaded once from the "speaker-diarization"
// folder and then shared, unchanged, by any number of diarizers.
struct ModelSet {
    // The folder's entries in ascending byte order.
    static constexpr std::array<const char*, 5> fileNames{
        "Embedding.safetensors", "FBank.safetensors", "PldaRho.safetensors", "Segmentation.safetensors",
        "plda-parameters.json"};

    SegmentationModel segmentation;
    FilterBank filterBank;
    EmbeddingModel embedding;
    PldaTransform pldaRho;
    std::vector<double> psi;
    double loadingSeconds = 0;

    // The entries of fileNames absent from `folder`, in that order.
    static std::vector<std::filesystem::path> missingFiles(const std::filesystem::path& folder);

    // Loads the four networks and the psi vector. Throws
    // DiarizationError::modelFileMissing naming the first absent file, the
    // loaders' errors, unexpectedTensorShape when the parts do not fit
    // together (mel bins, embedding size, PLDA size, psi length), and
    // unreadablePldaParameters for a negative psi value.
    static std::shared_ptr<const ModelSet> load(const std::filesystem::path& folder);
};

}  // namespace tolva::DiarizationRuntime
