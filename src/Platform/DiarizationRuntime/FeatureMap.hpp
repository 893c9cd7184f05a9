#pragma once
#include <cstdint>
#include <vector>

namespace tolva::DiarizationRuntime {

// A stack of 2-D feature planes [channels][height][width] kept with a one
// element zero border around every plane, so that a 3x3 convolution with
// padding 1 reads its neighbours at fixed offsets without copying.
struct FeatureMap {
    std::int64_t channels = 0;
    std::int64_t height = 0;
    std::int64_t width = 0;
    std::vector<float> values;  // [channels][height + 2][width + 2]

    FeatureMap() = default;
    FeatureMap(std::int64_t channels, std::int64_t height, std::int64_t width)
        : channels(channels), height(height), width(width),
          values(static_cast<std::size_t>(channels * (height + 2) * (width + 2)), 0.0f) {}

    std::int64_t rowStride() const { return width + 2; }
    std::int64_t planeStride() const { return (height + 2) * (width + 2); }
    float* plane(std::int64_t c) { return values.data() + c * planeStride(); }
    const float* plane(std::int64_t c) const { return values.data() + c * planeStride(); }
    float& at(std::int64_t c, std::int64_t y, std::int64_t x) { return plane(c)[(y + 1) * rowStride() + x + 1]; }
    float at(std::int64_t c, std::int64_t y, std::int64_t x) const { return plane(c)[(y + 1) * rowStride() + x + 1]; }
};

}  // namespace tolva::DiarizationRuntime
