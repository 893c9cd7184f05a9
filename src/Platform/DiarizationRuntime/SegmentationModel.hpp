#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Platform/DiarizationRuntime/Powerset.hpp"

namespace tolva::DiarizationRuntime {

// The speaker segmentation network: learned sinc band-pass filters and two
// convolutions (each followed by max pooling, instance norm and leaky ReLU),
// a bidirectional LSTM stack, a linear head and a powerset classifier with
// log-softmax. Widths and depths come from the weights; strides, pooling and
// the number of speakers per frame are fixed by the architecture. Immutable
// after loading; safe from any thread.
class SegmentationModel {
public:
    static constexpr std::int64_t sincStride = 10;
    static constexpr std::int64_t poolSize = 3;
    static constexpr std::int64_t maxSpeakersPerFrame = 2;

    // Throws DiarizationError::modelFileMissing, unreadableModelFile,
    // missingTensor or unexpectedTensorShape.
    static SegmentationModel load(const std::filesystem::path& path);

    const Powerset& powerset() const { return powerset_; }
    std::int64_t frameCount(std::int64_t samples) const;
    // Samples between the starts of consecutive output frames.
    std::int64_t frameStep() const;
    // Samples that one output frame sees.
    std::int64_t receptiveField() const;

    // Log-probabilities [windows][frameCount(samples)][classCount] of the
    // windows span[b * step, b * step + samples) for b < windows; the span
    // holds (windows - 1) * step + samples samples. Windows may overlap.
    std::vector<float> logProbabilities(const float* span, std::int64_t windows, std::int64_t samples,
                                        std::int64_t step) const;

private:
    struct Convolution {
        std::vector<float> weight;
        std::vector<float> bias;
        std::int64_t inChannels = 0;
        std::int64_t outChannels = 0;
        std::int64_t kernel = 0;
    };
    struct LstmDirection {
        std::vector<float> inputWeight;      // [4 hidden][input]
        std::vector<float> recurrentWeight;  // [4 hidden][hidden]
        std::vector<float> bias;             // input and recurrent biases summed
    };
    struct Linear {
        std::vector<float> weight;  // [out][in]
        std::vector<float> bias;
        std::int64_t in = 0;
        std::int64_t out = 0;
    };

    SegmentationModel() : powerset_(1, 1) {}

    // [windows][frames][channels] features of the sinc front end.
    std::vector<float> sincnet(const float* span, std::int64_t windows, std::int64_t samples, std::int64_t step) const;
    // [batch][frames][input] -> [batch][frames][2 hidden]
    std::vector<float> lstm(std::vector<float> x, std::int64_t batch, std::int64_t frames) const;
    void runDirection(const LstmDirection& direction, const float* x, std::int64_t input, float* out,
                      std::int64_t batch, std::int64_t frames, bool reverse) const;

    float waveNormScale_ = 1.0f;
    float waveNormShift_ = 0.0f;
    std::vector<float> sincFilters_;  // [sincFilters][sincKernel]
    std::vector<float> sincFilterSums_;
    std::int64_t sincFilterCount_ = 0;
    std::int64_t sincKernel_ = 0;
    std::vector<Convolution> convolutions_;
    std::vector<std::vector<float>> normScales_;
    std::vector<std::vector<float>> normShifts_;
    std::int64_t lstmHidden_ = 0;
    std::vector<LstmDirection> lstmLayers_;  // forward, reverse per layer
    std::vector<Linear> linear_;
    Linear classifier_;
    Powerset powerset_;
};

}  // namespace tolva::DiarizationRuntime
