#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolva::Safetensors {

// A dense row-major float tensor as read from a weights file.
struct Tensor {
    std::vector<std::int64_t> shape;
    std::vector<float> values;

    std::int64_t dim(std::size_t axis) const { return shape.at(axis); }
    std::size_t rank() const { return shape.size(); }

    bool operator==(const Tensor&) const = default;
};

}  // namespace tolva::Safetensors
