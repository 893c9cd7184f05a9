#include "Platform/DiarizationRuntime/EmbeddingModel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/Layers.hpp"
#include "Platform/DiarizationRuntime/ModelFileError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::int64_t stageStrides[] = {1, 2, 2, 2};

void addAndRelu(FeatureMap& x, const FeatureMap& residual) {
    for (std::size_t i = 0; i < x.values.size(); ++i) x.values[i] = std::max(x.values[i] + residual.values[i], 0.0f);
}

// Nearest-neighbour resampling with the index rule of the reference
// framework: floor(i * (in / out)) computed in float.
std::vector<float> resample(const std::vector<float>& weights, std::int64_t frames) {
    const auto count = static_cast<std::int64_t>(weights.size());
    if (count == frames) return weights;
    std::vector<float> result(static_cast<std::size_t>(frames));
    const float scale = static_cast<float>(count) / static_cast<float>(frames);
    for (std::int64_t i = 0; i < frames; ++i) {
        const auto source = std::min(static_cast<std::int64_t>(std::floor(static_cast<float>(i) * scale)), count - 1);
        result[static_cast<std::size_t>(i)] = weights[static_cast<std::size_t>(source)];
    }
    return result;
}

}  // namespace

EmbeddingModel EmbeddingModel::load(const std::filesystem::path& path) try {
    const Safetensors::SafetensorsFile file(path);
    EmbeddingModel model;
    model.stem_ = Convolution2d::load(file, "resnet.conv1", "resnet.bn1", 1, 1);
    std::int64_t channels = model.stem_.outChannels();
    for (int stage = 1; stage <= 4; ++stage) {
        const std::string layer = "resnet.layer" + std::to_string(stage) + ".";
        if (!file.contains(layer + "0.conv1.weight")) {
            throw DiarizationError(DiarizationError::Case::missingTensor, layer + "0.conv1.weight");
        }
        for (int index = 0; file.contains(layer + std::to_string(index) + ".conv1.weight"); ++index) {
            const std::string name = layer + std::to_string(index) + ".";
            const std::int64_t stride = index == 0 ? stageStrides[stage - 1] : 1;
            Block block;
            block.first = Convolution2d::load(file, name + "conv1", name + "bn1", channels, stride);
            block.second = Convolution2d::load(file, name + "conv2", name + "bn2", block.first.outChannels(), 1);
            block.hasShortcut = file.contains(name + "shortcut.0.weight");
            if (block.hasShortcut) {
                block.shortcut = Convolution2d::load(file, name + "shortcut.0", name + "shortcut.1", channels, stride);
            } else if (stride != 1 || block.first.outChannels() != channels) {
                throw DiarizationError(DiarizationError::Case::missingTensor, name + "shortcut.0.weight");
            }
            channels = block.second.outChannels();
            model.blocks_.push_back(std::move(block));
        }
    }
    Safetensors::Tensor projection = file.tensor("resnet.seg_1.weight");
    // Statistics of channels x (melBins / 8) rows, mean and deviation each.
    if (projection.rank() != 2 || projection.dim(1) % (2 * channels) != 0) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, "resnet.seg_1.weight");
    }
    model.dimension_ = projection.dim(0);
    model.melBins_ = projection.dim(1) / (2 * channels) * 8;
    model.projection_ = std::move(projection.values);
    model.projectionBias_ = file.read("resnet.seg_1.bias", {model.dimension_});
    return model;
} catch (const Safetensors::SafetensorsError& error) {
    throw modelFileError(error);
}

std::int64_t EmbeddingModel::timeReduction() const {
    std::int64_t factor = 1;
    for (const auto stride : stageStrides) factor *= stride;
    return factor;
}

std::int64_t EmbeddingModel::trunkFrameCount(std::int64_t frames) const {
    for (const auto stride : stageStrides) frames = frames < 1 ? 0 : (frames - 1) / stride + 1;
    return frames;
}

FeatureMap EmbeddingModel::trunk(const std::vector<float>& features, std::int64_t frames) const {
    // Features arrive as [time][frequency]; the planes are [frequency][time].
    FeatureMap x(1, melBins_, frames);
    for (std::int64_t t = 0; t < frames; ++t) {
        for (std::int64_t f = 0; f < melBins_; ++f) x.at(0, f, t) = features[static_cast<std::size_t>(t * melBins_ + f)];
    }
    x = stem_.apply(x);
    Layers::relu(x.values.data(), static_cast<std::int64_t>(x.values.size()));
    for (const Block& block : blocks_) {
        FeatureMap out = block.first.apply(x);
        Layers::relu(out.values.data(), static_cast<std::int64_t>(out.values.size()));
        out = block.second.apply(out);
        addAndRelu(out, block.hasShortcut ? block.shortcut.apply(x) : x);
        x = std::move(out);
    }
    return x;
}

std::vector<float> EmbeddingModel::embed(const FeatureMap& trunk, std::int64_t firstFrame, std::int64_t frames,
                                         const std::vector<float>* weights) const {
    const std::int64_t rows = trunk.channels * trunk.height;
    firstFrame = std::clamp<std::int64_t>(firstFrame, 0, trunk.width);
    frames = std::clamp<std::int64_t>(frames, 0, trunk.width - firstFrame);
    std::vector<float> statistics(static_cast<std::size_t>(2 * rows));
    const std::vector<float> w = weights != nullptr ? resample(*weights, frames) : std::vector<float>();
    float weightSum = 1e-8f;
    float squareSum = 0.0f;
    for (const float value : w) {
        weightSum += value;
        squareSum += value * value;
    }
    for (std::int64_t c = 0; c < trunk.channels; ++c) {
        for (std::int64_t h = 0; h < trunk.height; ++h) {
            const float* row = trunk.plane(c) + (h + 1) * trunk.rowStride() + 1 + firstFrame;
            const auto index = static_cast<std::size_t>(c * trunk.height + h);
            float mean = 0.0f;
            float deviation = 0.0f;
            if (weights != nullptr) {
                for (std::int64_t t = 0; t < frames; ++t) mean += row[t] * w[static_cast<std::size_t>(t)];
                mean /= weightSum;
                float spread = 0.0f;
                for (std::int64_t t = 0; t < frames; ++t) {
                    spread += (row[t] - mean) * (row[t] - mean) * w[static_cast<std::size_t>(t)];
                }
                deviation = std::sqrt(spread / (weightSum - squareSum / weightSum + 1e-8f));
            } else {
                for (std::int64_t t = 0; t < frames; ++t) mean += row[t];
                mean /= static_cast<float>(frames);
                float spread = 0.0f;
                for (std::int64_t t = 0; t < frames; ++t) spread += (row[t] - mean) * (row[t] - mean);
                deviation = std::sqrt(spread / static_cast<float>(frames - 1));
            }
            statistics[index] = mean;
            statistics[static_cast<std::size_t>(rows) + index] = deviation;
        }
    }
    std::vector<float> embedding(projectionBias_);
    Layers::matmul(projection_.data(), statistics.data(), embedding.data(), dimension_, 1, 2 * rows, false, 1.0f);
    return embedding;
}

}  // namespace tolva::DiarizationRuntime
