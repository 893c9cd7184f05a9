#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/FeatureMap.hpp"

namespace tolva::Safetensors {
class SafetensorsFile;
}

namespace tolva::DiarizationRuntime {

// A bias-free 2-D convolution (3x3 with padding 1, or 1x1 without) followed
// by batch normalisation, folded into one weight and bias at load time.
class Convolution2d {
public:
    // Reads `<convolution>.weight` and `<norm>.{weight,bias,running_mean,running_var}`.
    static Convolution2d load(const Safetensors::SafetensorsFile& file, const std::string& convolution, const std::string& norm,
                              std::int64_t inChannels, std::int64_t stride);

    std::int64_t outChannels() const { return outChannels_; }

    // The normalised convolution of `input`; borders of the result stay zero.
    FeatureMap apply(const FeatureMap& input) const;

private:
    FeatureMap applyStrideOne(const FeatureMap& input) const;
    FeatureMap applyUnfolded(const FeatureMap& input) const;

    std::int64_t inChannels_ = 0;
    std::int64_t outChannels_ = 0;
    std::int64_t kernel_ = 0;
    std::int64_t stride_ = 1;
    std::vector<float> weight_;     // [out][in][kernel][kernel]
    std::vector<float> tapWeight_;  // [kernel * kernel][out][in], for stride 1
    std::vector<float> bias_;
};

}  // namespace tolva::DiarizationRuntime
