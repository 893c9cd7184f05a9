#include "Platform/DiarizationRuntime/SegmentationModel.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/Layers.hpp"
#include "Platform/DiarizationRuntime/ModelFileError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr float sampleRate = 16000.0f;
constexpr float minimumLowHz = 50.0f;
constexpr float minimumBandHz = 50.0f;

// Band-pass filters from the learned low cut-offs and bandwidths: the cosine
// (even) half then the sine (odd) half, each [filters/2][kernel].
std::vector<float> sincFilters(const std::vector<float>& lowHz, const std::vector<float>& bandHz, const std::vector<float>& n,
                               const std::vector<float>& window) {
    const std::size_t half = lowHz.size();
    const std::size_t side = window.size();
    const std::size_t kernel = 2 * side + 1;
    std::vector<float> filters(2 * half * kernel);
    for (std::size_t f = 0; f < half; ++f) {
        const float low = minimumLowHz + std::abs(lowHz[f]);
        const float high = std::clamp(low + minimumBandHz + std::abs(bandHz[f]), minimumLowHz, sampleRate / 2);
        const float band = high - low;
        float* even = filters.data() + f * kernel;
        float* odd = filters.data() + (half + f) * kernel;
        for (std::size_t k = 0; k < side; ++k) {
            const float ftLow = low * n[k];
            const float ftHigh = high * n[k];
            const float left = (std::sin(ftHigh) - std::sin(ftLow)) / (n[k] / 2) * window[k];
            const float oddLeft = (std::cos(ftLow) - std::cos(ftHigh)) / (n[k] / 2) * window[k];
            even[k] = left / (2 * band);
            even[kernel - 1 - k] = left / (2 * band);
            odd[k] = oddLeft / (2 * band);
            odd[kernel - 1 - k] = -oddLeft / (2 * band);
        }
        even[side] = 2 * band / (2 * band);
        odd[side] = 0.0f;
    }
    return filters;
}

}  // namespace

SegmentationModel SegmentationModel::load(const std::filesystem::path& path) try {
    const Safetensors::SafetensorsFile file(path);
    SegmentationModel model;

    model.waveNormScale_ = file.read("sincnet.wav_norm1d.weight", {1})[0];
    model.waveNormShift_ = file.read("sincnet.wav_norm1d.bias", {1})[0];

    const std::string sinc = "sincnet.conv1d.0.filterbank.";
    const Safetensors::Tensor lowHz = file.tensor(sinc + "low_hz_");
    if (lowHz.rank() != 2 || lowHz.dim(1) != 1 || lowHz.dim(0) < 1) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, sinc + "low_hz_");
    }
    const std::int64_t half = lowHz.dim(0);
    const std::vector<float> bandHz = file.read(sinc + "band_hz_", {half, 1});
    const Safetensors::Tensor window = file.tensor(sinc + "window_");
    if (window.rank() != 1 || window.dim(0) < 1) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, sinc + "window_");
    }
    const std::vector<float> n = file.read(sinc + "n_", {1, window.dim(0)});
    model.sincFilters_ = sincFilters(lowHz.values, bandHz, n, window.values);
    model.sincFilterCount_ = 2 * half;
    for (std::int64_t f = 0; f < model.sincFilterCount_; ++f) {
        const auto first = model.sincFilters_.begin() + f * (2 * window.dim(0) + 1);
        model.sincFilterSums_.push_back(std::accumulate(first, first + 2 * window.dim(0) + 1, 0.0f));
    }
    model.sincKernel_ = 2 * window.dim(0) + 1;

    std::int64_t channels = model.sincFilterCount_;
    for (int index = 1; file.contains("sincnet.conv1d." + std::to_string(index) + ".weight"); ++index) {
        const std::string name = "sincnet.conv1d." + std::to_string(index) + ".";
        Safetensors::Tensor weight = file.tensor(name + "weight");
        if (weight.rank() != 3 || weight.dim(1) != channels) {
            throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, name + "weight");
        }
        Convolution convolution{std::move(weight.values), file.read(name + "bias", {weight.dim(0)}),
                                channels, weight.dim(0), weight.dim(2)};
        channels = convolution.outChannels;
        model.convolutions_.push_back(std::move(convolution));
    }
    std::int64_t normChannels = model.sincFilterCount_;
    for (std::size_t index = 0; index <= model.convolutions_.size(); ++index) {
        const std::string name = "sincnet.norm1d." + std::to_string(index) + ".";
        model.normScales_.push_back(file.read(name + "weight", {normChannels}));
        model.normShifts_.push_back(file.read(name + "bias", {normChannels}));
        if (index < model.convolutions_.size()) normChannels = model.convolutions_[index].outChannels;
    }

    const Safetensors::Tensor firstRecurrent = file.tensor("lstm.weight_hh_l0");
    if (firstRecurrent.rank() != 2 || firstRecurrent.dim(0) != 4 * firstRecurrent.dim(1)) {
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, "lstm.weight_hh_l0");
    }
    const std::int64_t hidden = firstRecurrent.dim(1);
    model.lstmHidden_ = hidden;
    std::int64_t input = channels;
    for (int layer = 0; file.contains("lstm.weight_ih_l" + std::to_string(layer)); ++layer) {
        for (const std::string suffix : {"", "_reverse"}) {
            const std::string l = std::to_string(layer) + suffix;
            LstmDirection direction;
            direction.inputWeight = file.read("lstm.weight_ih_l" + l, {4 * hidden, input});
            direction.recurrentWeight = file.read("lstm.weight_hh_l" + l, {4 * hidden, hidden});
            direction.bias = file.read("lstm.bias_ih_l" + l, {4 * hidden});
            const std::vector<float> recurrentBias = file.read("lstm.bias_hh_l" + l, {4 * hidden});
            for (std::size_t i = 0; i < direction.bias.size(); ++i) direction.bias[i] += recurrentBias[i];
            model.lstmLayers_.push_back(std::move(direction));
        }
        input = 2 * hidden;
    }

    auto linear = [&](const std::string& name, std::int64_t in) {
        Safetensors::Tensor weight = file.tensor(name + ".weight");
        if (weight.rank() != 2 || weight.dim(1) != in) {
            throw DiarizationError(DiarizationError::Case::unexpectedTensorShape, name + ".weight");
        }
        return Linear{std::move(weight.values), file.read(name + ".bias", {weight.dim(0)}), in, weight.dim(0)};
    };
    for (int index = 0; file.contains("linear." + std::to_string(index) + ".weight"); ++index) {
        model.linear_.push_back(linear("linear." + std::to_string(index), input));
        input = model.linear_.back().out;
    }
    model.classifier_ = linear("classifier", input);
    model.powerset_ = Powerset::forClassCount(model.classifier_.out, maxSpeakersPerFrame);
    return model;
} catch (const Safetensors::SafetensorsError& error) {
    throw modelFileError(error);
}

std::int64_t SegmentationModel::frameCount(std::int64_t samples) const {
    if (samples < sincKernel_) return 0;
    std::int64_t length = ((samples - sincKernel_) / sincStride + 1) / poolSize;
    for (const auto& convolution : convolutions_) {
        length = length < convolution.kernel ? 0 : (length - convolution.kernel + 1) / poolSize;
    }
    return length;
}

std::int64_t SegmentationModel::frameStep() const {
    std::int64_t step = sincStride * poolSize;
    for (std::size_t i = 0; i < convolutions_.size(); ++i) step *= poolSize;
    return step;
}

std::int64_t SegmentationModel::receptiveField() const {
    // Walk back from one output frame through every pooling and convolution.
    std::int64_t size = 1;
    for (auto c = convolutions_.rbegin(); c != convolutions_.rend(); ++c) {
        size = size * poolSize;
        size = size + c->kernel - 1;
    }
    size *= poolSize;
    return (size - 1) * sincStride + sincKernel_;
}

std::vector<float> SegmentationModel::sincnet(const float* span, std::int64_t windows, std::int64_t samples,
                                           std::int64_t step) const {
    const std::int64_t frames = frameCount(samples);
    const std::int64_t channels = convolutions_.empty() ? sincFilterCount_ : convolutions_.back().outChannels;
    const std::int64_t filtered = (samples - sincKernel_) / sincStride + 1;
    std::vector<float> result(static_cast<std::size_t>(windows * frames * channels));

    // The waveform normalisation is affine and the sinc filters linear, so
    // windows that start on the filter stride share one filtering of the
    // whole span and differ only by a scale and an offset per window.
    const bool shared = step % sincStride == 0;
    std::vector<float> spanFiltered;
    std::int64_t spanLength = 0;
    if (shared) {
        const std::int64_t spanSamples = (windows - 1) * step + samples;
        spanFiltered = Layers::conv1d(span, 1, spanSamples, sincFilters_.data(), nullptr, sincFilterCount_, sincKernel_,
                                      sincStride);
        spanLength = static_cast<std::int64_t>(spanFiltered.size()) / sincFilterCount_;
    }
    std::vector<float> wave(static_cast<std::size_t>(samples));
    for (std::int64_t b = 0; b < windows; ++b) {
        const float* window = span + b * step;
        std::vector<float> x;
        if (shared) {
            double sum = 0.0;
            for (std::int64_t i = 0; i < samples; ++i) sum += window[i];
            const double mean = sum / static_cast<double>(samples);
            double squares = 0.0;
            for (std::int64_t i = 0; i < samples; ++i) squares += (window[i] - mean) * (window[i] - mean);
            const double gain = waveNormScale_ / std::sqrt(squares / static_cast<double>(samples) + 1e-5);
            const double offset = waveNormShift_ - gain * mean;
            x.resize(static_cast<std::size_t>(sincFilterCount_ * filtered));
            const std::int64_t first = b * step / sincStride;
            for (std::int64_t f = 0; f < sincFilterCount_; ++f) {
                const float* source = spanFiltered.data() + f * spanLength + first;
                const auto scale = static_cast<float>(gain);
                const auto shift = static_cast<float>(offset * sincFilterSums_[static_cast<std::size_t>(f)]);
                float* target = x.data() + f * filtered;
                for (std::int64_t t = 0; t < filtered; ++t) target[t] = std::abs(scale * source[t] + shift);
            }
        } else {
            std::copy(window, window + samples, wave.begin());
            Layers::instanceNorm(wave.data(), 1, samples, &waveNormScale_, &waveNormShift_);
            x = Layers::conv1d(wave.data(), 1, samples, sincFilters_.data(), nullptr, sincFilterCount_, sincKernel_,
                               sincStride);
            for (float& value : x) value = std::abs(value);
        }
        std::int64_t length = filtered;
        std::int64_t inChannels = sincFilterCount_;
        for (std::size_t stage = 0;; ++stage) {
            x = Layers::maxPool(x.data(), inChannels, length, poolSize);
            length /= poolSize;
            Layers::instanceNorm(x.data(), inChannels, length, normScales_[stage].data(), normShifts_[stage].data());
            Layers::leakyRelu(x.data(), static_cast<std::int64_t>(x.size()));
            if (stage == convolutions_.size()) break;
            const Convolution& c = convolutions_[stage];
            x = Layers::conv1d(x.data(), c.inChannels, length, c.weight.data(), c.bias.data(), c.outChannels, c.kernel, 1);
            length = length - c.kernel + 1;
            inChannels = c.outChannels;
        }
        // [channels][frames] -> [frames][channels]
        float* out = result.data() + b * frames * channels;
        for (std::int64_t c = 0; c < channels; ++c) {
            for (std::int64_t t = 0; t < frames; ++t) out[t * channels + c] = x[static_cast<std::size_t>(c * length + t)];
        }
    }
    return result;
}

void SegmentationModel::runDirection(const LstmDirection& direction, const float* x, std::int64_t input, float* out,
                                     std::int64_t batch, std::int64_t frames, bool reverse) const {
    const std::int64_t hidden = lstmHidden_;
    const std::int64_t gatesWidth = 4 * hidden;
    // Input contributions of every frame at once; only the recurrence is sequential.
    std::vector<float> inputGates(static_cast<std::size_t>(batch * frames * gatesWidth));
    Layers::matmul(x, direction.inputWeight.data(), inputGates.data(), batch * frames, gatesWidth, input, true);
    Layers::addRowBias(inputGates.data(), direction.bias.data(), batch * frames, gatesWidth);

    std::vector<float> h(static_cast<std::size_t>(batch * hidden), 0.0f);
    std::vector<float> c(static_cast<std::size_t>(batch * hidden), 0.0f);
    std::vector<float> gates(static_cast<std::size_t>(batch * gatesWidth));
    std::vector<float> cellTanh(static_cast<std::size_t>(hidden));
    for (std::int64_t step = 0; step < frames; ++step) {
        const std::int64_t t = reverse ? frames - 1 - step : step;
        Layers::matmul(h.data(), direction.recurrentWeight.data(), gates.data(), batch, gatesWidth, hidden, true);
        for (std::int64_t b = 0; b < batch; ++b) {
            float* g = gates.data() + b * gatesWidth;
            const float* gx = inputGates.data() + (b * frames + t) * gatesWidth;
            for (std::int64_t j = 0; j < gatesWidth; ++j) g[j] += gx[j];
            // Gate order of the weights: input, forget, cell, output.
            Layers::sigmoid(g, 2 * hidden);
            Layers::tanh(g + 2 * hidden, hidden);
            Layers::sigmoid(g + 3 * hidden, hidden);
            float* hb = h.data() + b * hidden;
            float* cb = c.data() + b * hidden;
            for (std::int64_t j = 0; j < hidden; ++j) {
                cb[j] = g[hidden + j] * cb[j] + g[j] * g[2 * hidden + j];
                cellTanh[static_cast<std::size_t>(j)] = cb[j];
            }
            Layers::tanh(cellTanh.data(), hidden);
            float* ob = out + (b * frames + t) * 2 * hidden + (reverse ? hidden : 0);
            for (std::int64_t j = 0; j < hidden; ++j) {
                hb[j] = g[3 * hidden + j] * cellTanh[static_cast<std::size_t>(j)];
                ob[j] = hb[j];
            }
        }
    }
}

std::vector<float> SegmentationModel::lstm(std::vector<float> x, std::int64_t batch, std::int64_t frames) const {
    std::int64_t input = static_cast<std::int64_t>(x.size()) / std::max<std::int64_t>(batch * frames, 1);
    for (std::size_t layer = 0; layer < lstmLayers_.size(); layer += 2) {
        std::vector<float> out(static_cast<std::size_t>(batch * frames * 2 * lstmHidden_));
        runDirection(lstmLayers_[layer], x.data(), input, out.data(), batch, frames, false);
        runDirection(lstmLayers_[layer + 1], x.data(), input, out.data(), batch, frames, true);
        x = std::move(out);
        input = 2 * lstmHidden_;
    }
    return x;
}

std::vector<float> SegmentationModel::logProbabilities(const float* span, std::int64_t windows, std::int64_t samples,
                                                       std::int64_t step) const {
    const std::int64_t batch = windows;
    const std::int64_t frames = frameCount(samples);
    if (frames == 0 || batch == 0) return {};
    std::vector<float> x = lstm(sincnet(span, windows, samples, step), batch, frames);
    const std::int64_t rows = batch * frames;
    for (const Linear& layer : linear_) {
        std::vector<float> out(static_cast<std::size_t>(rows * layer.out));
        Layers::matmul(x.data(), layer.weight.data(), out.data(), rows, layer.out, layer.in, true);
        Layers::addRowBias(out.data(), layer.bias.data(), rows, layer.out);
        Layers::leakyRelu(out.data(), static_cast<std::int64_t>(out.size()));
        x = std::move(out);
    }
    std::vector<float> scores(static_cast<std::size_t>(rows * classifier_.out));
    Layers::matmul(x.data(), classifier_.weight.data(), scores.data(), rows, classifier_.out, classifier_.in, true);
    Layers::addRowBias(scores.data(), classifier_.bias.data(), rows, classifier_.out);
    Layers::logSoftmaxRows(scores.data(), rows, classifier_.out);
    return scores;
}

}  // namespace tolva::DiarizationRuntime
