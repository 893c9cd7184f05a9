#include "Platform/DiarizationRuntime/Convolution2d.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/Layers.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr float batchNormEpsilon = 1e-5f;
constexpr std::int64_t unfoldedBlockFloats = 1 << 21;

void clearBorders(FeatureMap& map) {
    const std::int64_t stride = map.rowStride();
    for (std::int64_t c = 0; c < map.channels; ++c) {
        float* plane = map.plane(c);
        std::fill(plane, plane + stride, 0.0f);
        std::fill(plane + (map.height + 1) * stride, plane + (map.height + 2) * stride, 0.0f);
        for (std::int64_t y = 1; y <= map.height; ++y) {
            plane[y * stride] = 0.0f;
            plane[y * stride + map.width + 1] = 0.0f;
        }
    }
}

}  // namespace

Convolution2d Convolution2d::load(const Safetensors::SafetensorsFile& file, const std::string& convolution, const std::string& norm,
                                  std::int64_t inChannels, std::int64_t stride) {
    Safetensors::Tensor weight = file.tensor(convolution + ".weight");
    if (weight.rank() != 4 || weight.dim(1) != inChannels || weight.dim(2) != weight.dim(3) ||
        (weight.dim(2) != 3 && weight.dim(2) != 1)) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, convolution + ".weight");
    }
    Convolution2d result;
    result.inChannels_ = inChannels;
    result.outChannels_ = weight.dim(0);
    result.kernel_ = weight.dim(2);
    result.stride_ = stride;
    const std::vector<std::int64_t> channelShape{result.outChannels_};
    const std::vector<float> gamma = file.read(norm + ".weight", channelShape);
    const std::vector<float> beta = file.read(norm + ".bias", channelShape);
    const std::vector<float> mean = file.read(norm + ".running_mean", channelShape);
    const std::vector<float> variance = file.read(norm + ".running_var", channelShape);

    const std::int64_t perOutput = inChannels * result.kernel_ * result.kernel_;
    result.bias_.resize(static_cast<std::size_t>(result.outChannels_));
    for (std::int64_t o = 0; o < result.outChannels_; ++o) {
        const auto index = static_cast<std::size_t>(o);
        const float scale = gamma[index] / std::sqrt(variance[index] + batchNormEpsilon);
        for (std::int64_t i = 0; i < perOutput; ++i) weight.values[static_cast<std::size_t>(o * perOutput + i)] *= scale;
        result.bias_[index] = beta[index] - mean[index] * scale;
    }
    result.weight_ = std::move(weight.values);

    if (result.stride_ == 1 && result.kernel_ == 3) {
        result.tapWeight_.resize(result.weight_.size());
        for (std::int64_t o = 0; o < result.outChannels_; ++o) {
            for (std::int64_t i = 0; i < inChannels; ++i) {
                for (std::int64_t tap = 0; tap < 9; ++tap) {
                    result.tapWeight_[static_cast<std::size_t>((tap * result.outChannels_ + o) * inChannels + i)] =
                        result.weight_[static_cast<std::size_t>((o * inChannels + i) * 9 + tap)];
                }
            }
        }
    }
    return result;
}

FeatureMap Convolution2d::apply(const FeatureMap& input) const {
    return tapWeight_.empty() ? applyUnfolded(input) : applyStrideOne(input);
}

FeatureMap Convolution2d::applyStrideOne(const FeatureMap& input) const {
    FeatureMap output(outChannels_, input.height, input.width);
    const std::int64_t rowStride = input.rowStride();
    const std::int64_t planeStride = input.planeStride();
    // Every output from (0, 0) to (height-1, width-1) as one run of the padded
    // plane; the border positions inside the run are cleared afterwards.
    const std::int64_t first = rowStride + 1;
    const std::int64_t count = (input.height - 1) * rowStride + input.width;
    for (std::int64_t tap = 0; tap < 9; ++tap) {
        const std::int64_t offset = (tap / 3 - 1) * rowStride + (tap % 3 - 1);
        Layers::matmulStrided(tapWeight_.data() + tap * outChannels_ * inChannels_, input.values.data() + first + offset,
                              planeStride, output.values.data() + first, planeStride, outChannels_, count, inChannels_,
                              tap == 0 ? 0.0f : 1.0f);
    }
    for (std::int64_t c = 0; c < outChannels_; ++c) {
        float* run = output.plane(c) + first;
        const float bias = bias_[static_cast<std::size_t>(c)];
        for (std::int64_t i = 0; i < count; ++i) run[i] += bias;
    }
    clearBorders(output);
    return output;
}

FeatureMap Convolution2d::applyUnfolded(const FeatureMap& input) const {
    const std::int64_t pad = kernel_ == 3 ? 1 : 0;
    const std::int64_t height = (input.height + 2 * pad - kernel_) / stride_ + 1;
    const std::int64_t width = (input.width + 2 * pad - kernel_) / stride_ + 1;
    const std::int64_t taps = kernel_ * kernel_;
    FeatureMap output(outChannels_, height, width);
    // Unfolded a few output rows at a time, so that the unfolded copy stays
    // small however long the input is.
    const std::int64_t rowsPerBlock = std::max<std::int64_t>(1, unfoldedBlockFloats / std::max<std::int64_t>(inChannels_ * taps * width, 1));
    std::vector<float> columns;
    std::vector<float> product;
    for (std::int64_t firstRow = 0; firstRow < height; firstRow += rowsPerBlock) {
        const std::int64_t rows = std::min(rowsPerBlock, height - firstRow);
        const std::int64_t positions = rows * width;
        columns.resize(static_cast<std::size_t>(inChannels_ * taps * positions));
        for (std::int64_t c = 0; c < inChannels_; ++c) {
            for (std::int64_t tap = 0; tap < taps; ++tap) {
                // Padded-plane coordinates of the tap for output (firstRow, 0).
                const std::int64_t dy = tap / kernel_ + 1 - pad;
                const std::int64_t dx = tap % kernel_ + 1 - pad;
                float* row = columns.data() + (c * taps + tap) * positions;
                const float* plane = input.plane(c);
                for (std::int64_t y = 0; y < rows; ++y) {
                    const float* source = plane + ((firstRow + y) * stride_ + dy) * input.rowStride() + dx;
                    for (std::int64_t x = 0; x < width; ++x) row[y * width + x] = source[x * stride_];
                }
            }
        }
        product.resize(static_cast<std::size_t>(outChannels_ * positions));
        Layers::matmul(weight_.data(), columns.data(), product.data(), outChannels_, positions, inChannels_ * taps, false);
        for (std::int64_t c = 0; c < outChannels_; ++c) {
            const float bias = bias_[static_cast<std::size_t>(c)];
            for (std::int64_t y = 0; y < rows; ++y) {
                float* target = &output.at(c, firstRow + y, 0);
                const float* source = product.data() + c * positions + y * width;
                for (std::int64_t x = 0; x < width; ++x) target[x] = source[x] + bias;
            }
        }
    }
    return output;
}

}  // namespace tolva::DiarizationRuntime
