#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Platform/DiarizationRuntime/Convolution2d.hpp"
#include "Platform/DiarizationRuntime/FeatureMap.hpp"

namespace tolva::DiarizationRuntime {

// The ResNet34 speaker-embedding network over filter-bank features: a 3x3
// stem, four stages of basic residual blocks (3, 4, 6, 3; the last three
// halve time and frequency), temporal mean and standard-deviation pooling
// (optionally weighted per frame) and one linear layer. Widths come from the
// weights. Immutable after loading; safe from any thread.
class EmbeddingModel {
public:
    // Throws DiarizationError::modelFileMissing, unreadableModelFile,
    // missingTensor or unexpectedTensorShape.
    static EmbeddingModel load(const std::filesystem::path& path);

    std::int64_t dimension() const { return dimension_; }
    std::int64_t melBins() const { return melBins_; }
    // Feature frames per trunk frame.
    std::int64_t timeReduction() const;
    // Trunk frames made from `frames` feature frames.
    std::int64_t trunkFrameCount(std::int64_t frames) const;

    // The trunk's output for features [frames][melBins]: planes of
    // [channels][melBins / 8][frames / 8] (rounded up).
    FeatureMap trunk(const std::vector<float>& features, std::int64_t frames) const;

    // The embedding of trunk frames [firstFrame, firstFrame + frames) (cut
    // to the trunk output). With `weights` (one per frame of any frame rate,
    // resampled to those frames by nearest neighbour), statistics are
    // weighted; without, every frame counts once and the deviation is the
    // unbiased one, so unweighted pooling needs at least two frames.
    std::vector<float> embed(const FeatureMap& trunk, std::int64_t firstFrame, std::int64_t frames,
                             const std::vector<float>* weights) const;

private:
    struct Block {
        Convolution2d first;
        Convolution2d second;
        bool hasShortcut = false;
        Convolution2d shortcut;
    };

    std::int64_t melBins_ = 0;
    std::int64_t dimension_ = 0;
    Convolution2d stem_;
    std::vector<Block> blocks_;
    std::vector<float> projection_;  // [dimension][2 * channels * height]
    std::vector<float> projectionBias_;
};

}  // namespace tolva::DiarizationRuntime
