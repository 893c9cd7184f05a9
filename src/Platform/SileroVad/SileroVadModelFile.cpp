// The only file that sees the ONNX protobuf classes.
#include <onnx/onnx_pb.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "Platform/SileroVad/SileroVadError.hpp"
#include "Platform/SileroVad/SileroVadWeights.hpp"

namespace tolva::SileroVad {
namespace {

using Dims = SileroVadDimensions;
using Shape = std::vector<std::int64_t>;

std::string readWholeFile(const std::filesystem::path& path) {
  const auto unreadable = [&] { return SileroVadError(SileroVadError::Case::unreadableFile, path.string()); };
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw unreadable();
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw unreadable();
  std::string bytes(size, '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) throw unreadable();
  return bytes;
}

const onnx::TensorProto* constantValue(const onnx::NodeProto& node) {
  if (node.op_type() != "Constant") return nullptr;
  for (const auto& attribute : node.attribute()) {
    if (attribute.name() == "value" && attribute.has_t()) return &attribute.t();
  }
  return nullptr;
}

bool holdsInteger(const onnx::TensorProto& tensor, std::int64_t value) {
  if (tensor.data_type() != onnx::TensorProto::INT64) return false;
  if (tensor.int64_data_size() == 1) return tensor.int64_data(0) == value;
  if (tensor.raw_data().size() != sizeof(std::int64_t)) return false;
  std::int64_t stored = 0;
  std::memcpy(&stored, tensor.raw_data().data(), sizeof stored);
  return stored == value;
}

// The exported graph switches on the sample rate: If(Equal(sr, 16000)) with
// the 16 kHz network in its then-branch and the 8 kHz one in its else-branch.
// Both branches use the same weight names, so the branch must be chosen first.
const onnx::GraphProto* sixteenKilohertzBranch(const onnx::GraphProto& graph) {
  std::map<std::string, const onnx::NodeProto*> producers;
  for (const auto& node : graph.node()) {
    for (const auto& output : node.output()) producers[output] = &node;
  }
  auto isRateTest = [&](const std::string& name) {
    auto found = producers.find(name);
    if (found == producers.end() || found->second->op_type() != "Equal") return false;
    const auto& equal = *found->second;
    bool readsRate = false;
    bool against16k = false;
    for (const auto& input : equal.input()) {
      if (input == "sr") readsRate = true;
      auto constant = producers.find(input);
      if (constant == producers.end()) continue;
      const auto* value = constantValue(*constant->second);
      if (value != nullptr && holdsInteger(*value, Dims::sampleRate)) against16k = true;
    }
    return readsRate && against16k;
  };
  for (const auto& node : graph.node()) {
    if (node.op_type() != "If" || node.input_size() != 1 || !isRateTest(node.input(0))) continue;
    for (const auto& attribute : node.attribute()) {
      if (attribute.name() == "then_branch" && attribute.has_g()) return &attribute.g();
    }
  }
  return nullptr;
}

class BranchConstants {
 public:
  explicit BranchConstants(const onnx::GraphProto& branch) {
    for (const auto& tensor : branch.initializer()) byName_[tensor.name()] = &tensor;
    for (const auto& node : branch.node()) {
      const auto* value = constantValue(node);
      if (value != nullptr && !value->name().empty()) byName_[value->name()] = value;
    }
  }

  WeightTensor take(const std::string& name, const Shape& expected) const {
    auto found = byName_.find(name);
    if (found == byName_.end()) throw SileroVadError(SileroVadError::Case::tensorMissing, name);
    const onnx::TensorProto& tensor = *found->second;
    Shape shape(tensor.dims().begin(), tensor.dims().end());
    if (shape != expected || tensor.data_type() != onnx::TensorProto::FLOAT) {
      throw SileroVadError(name, expected, shape);
    }
    std::size_t count = 1;
    for (auto dim : shape) count *= static_cast<std::size_t>(dim);
    WeightTensor weight{shape, std::vector<float>(count)};
    // Stored little-endian, as on every machine this runs on.
    if (tensor.raw_data().size() == count * sizeof(float)) {
      std::memcpy(weight.values.data(), tensor.raw_data().data(), count * sizeof(float));
    } else if (tensor.raw_data().empty() && static_cast<std::size_t>(tensor.float_data_size()) == count) {
      std::copy(tensor.float_data().begin(), tensor.float_data().end(), weight.values.begin());
    } else {
      throw SileroVadError(name, expected, shape);
    }
    return weight;
  }

 private:
  std::map<std::string, const onnx::TensorProto*> byName_;
};

std::int64_t dim(std::size_t value) { return static_cast<std::int64_t>(value); }

}  // namespace

SileroVadWeights readSileroVadWeights(const std::filesystem::path& modelFile) {
  const std::string bytes = readWholeFile(modelFile);
  onnx::ModelProto model;
  if (!model.ParseFromString(bytes) || !model.has_graph()) {
    throw SileroVadError(SileroVadError::Case::malformedModel, modelFile.string());
  }
  const onnx::GraphProto* branch = sixteenKilohertzBranch(model.graph());
  if (branch == nullptr) throw SileroVadError(SileroVadError::Case::branchMissing, modelFile.string());
  const BranchConstants constants(*branch);

  SileroVadWeights weights;
  weights.stftForwardBasis = constants.take(
      "stft.forward_basis_buffer", {dim(2 * Dims::frequencyBins), 1, dim(Dims::filterLength)});
  for (std::size_t block = 0; block < Dims::encoderBlocks; ++block) {
    const std::string prefix = "encoder." + std::to_string(block) + ".reparam_conv.";
    const auto in = dim(Dims::encoderChannels[block]);
    const auto out = dim(Dims::encoderChannels[block + 1]);
    weights.encoder[block].weight = constants.take(prefix + "weight", {out, in, dim(Dims::kernelSize)});
    weights.encoder[block].bias = constants.take(prefix + "bias", {out});
  }
  const Shape gateMatrix{dim(Dims::gateRows), dim(Dims::hiddenSize)};
  weights.rnnWeightIh = constants.take("decoder.rnn.weight_ih", gateMatrix);
  weights.rnnWeightHh = constants.take("decoder.rnn.weight_hh", gateMatrix);
  weights.rnnBiasIh = constants.take("decoder.rnn.bias_ih", {dim(Dims::gateRows)});
  weights.rnnBiasHh = constants.take("decoder.rnn.bias_hh", {dim(Dims::gateRows)});
  weights.decoderWeight = constants.take("decoder.decoder.2.weight", {1, dim(Dims::hiddenSize), 1});
  weights.decoderBias = constants.take("decoder.decoder.2.bias", {1});
  return weights;
}

}  // namespace tolva::SileroVad
