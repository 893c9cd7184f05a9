#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Platform/SileroVad/SileroVadDimensions.hpp"

namespace tolva::SileroVad {

// One weight as stored: its shape and its values in row-major order.
struct WeightTensor {
  std::vector<std::int64_t> shape;
  std::vector<float> values;
  bool operator==(const WeightTensor&) const = default;
};

// encoder.N.reparam_conv: weight [out, in, kernel] and bias [out].
struct EncoderBlockWeights {
  WeightTensor weight;
  WeightTensor bias;
  bool operator==(const EncoderBlockWeights&) const = default;
};

// The weights of the 16 kHz branch, under the names of the model file.
struct SileroVadWeights {
  WeightTensor stftForwardBasis;  // stft.forward_basis_buffer [2 * bins, 1, filterLength]
  std::array<EncoderBlockWeights, SileroVadDimensions::encoderBlocks> encoder;
  WeightTensor rnnWeightIh;    // decoder.rnn.weight_ih [gateRows, hiddenSize]
  WeightTensor rnnWeightHh;    // decoder.rnn.weight_hh [gateRows, hiddenSize]
  WeightTensor rnnBiasIh;      // decoder.rnn.bias_ih [gateRows]
  WeightTensor rnnBiasHh;      // decoder.rnn.bias_hh [gateRows]
  WeightTensor decoderWeight;  // decoder.decoder.2.weight [1, hiddenSize, 1]
  WeightTensor decoderBias;    // decoder.decoder.2.bias [1]
  bool operator==(const SileroVadWeights&) const = default;
};

// Reads the 16 kHz branch's weights from a Silero VAD ONNX file: the branch
// taken when the graph's `sr` input equals 16000, whose constants carry the
// weights by name. Throws SileroVadError: unreadableFile, malformedModel,
// branchMissing, tensorMissing with the weight's name, or tensorMismatch
// with the expected and found shapes.
SileroVadWeights readSileroVadWeights(const std::filesystem::path& modelFile);

}  // namespace tolva::SileroVad
