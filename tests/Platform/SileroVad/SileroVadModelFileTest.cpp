#include <onnx/onnx_pb.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "Platform/SileroVad/SileroVadError.hpp"
#include "Platform/SileroVad/SileroVadWeights.hpp"

namespace tolva::SileroVad {
namespace {

using Shape = std::vector<std::int64_t>;
const std::filesystem::path modelFile = std::filesystem::path(TOLVA_SOURCE_DIR) / ".deps/silero_vad_v6.onnx";

// Variants of the real model file, each with one fault, written to a
// private temporary folder.
class SileroVadModelFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(modelFile)) << "run tools/install-deps.sh for " << modelFile;
    std::ifstream in(modelFile, std::ios::binary);
    ASSERT_TRUE(original.ParseFromIstream(&in));
    folder = std::filesystem::temp_directory_path() / ("silero-vad-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  static onnx::GraphProto& branch(onnx::ModelProto& model, const std::string& which) {
    for (auto& node : *model.mutable_graph()->mutable_node()) {
      if (node.op_type() != "If") continue;
      for (auto& attribute : *node.mutable_attribute()) {
        if (attribute.name() == which) return *attribute.mutable_g();
      }
    }
    throw std::logic_error("model without If");
  }

  static onnx::TensorProto& weight(onnx::GraphProto& graph, const std::string& name) {
    for (auto& node : *graph.mutable_node()) {
      for (auto& attribute : *node.mutable_attribute()) {
        if (attribute.has_t() && attribute.t().name() == name) return *attribute.mutable_t();
      }
    }
    throw std::logic_error("no weight " + name);
  }

  static std::filesystem::path variant(const std::string& name,
                                       const std::function<void(onnx::ModelProto&)>& change) {
    onnx::ModelProto model = original;
    change(model);
    const auto path = folder / (name + ".onnx");
    std::ofstream out(path, std::ios::binary);
    model.SerializeToOstream(&out);
    return path;
  }

  static inline onnx::ModelProto original;
  static inline std::filesystem::path folder;
};

TEST_F(SileroVadModelFileTest, ReadsTheSixteenKilohertzBranch) {
  const SileroVadWeights weights = readSileroVadWeights(modelFile);
  // The 8 kHz branch holds a [130, 1, 128] basis under the same name.
  EXPECT_EQ(weights.stftForwardBasis.shape, (Shape{258, 1, 256}));
  EXPECT_EQ(weights.stftForwardBasis.values.size(), 258u * 256u);
  EXPECT_EQ(weights.encoder[0].weight.shape, (Shape{128, 129, 3}));
  EXPECT_EQ(weights.rnnWeightHh.shape, (Shape{512, 128}));

  const auto& stored = weight(branch(original, "then_branch"), "decoder.decoder.2.bias");
  float bias = 0;
  std::memcpy(&bias, stored.raw_data().data(), sizeof bias);
  EXPECT_EQ(weights.decoderBias.values, std::vector<float>{bias});
}

TEST_F(SileroVadModelFileTest, ATensorMissingOrMisshapedIsNamed) {
  struct Case {
    std::string label;
    std::function<void(onnx::ModelProto&)> change;
    SileroVadError::Case expected;
    std::string subject;
    Shape expectedShape;
    Shape foundShape;
  };
  const std::vector<Case> cases = {
      {"renamed", [](auto& m) { weight(branch(m, "then_branch"), "encoder.2.reparam_conv.bias").set_name("other"); },
       SileroVadError::Case::tensorMissing, "encoder.2.reparam_conv.bias", {}, {}},
      {"reshaped",
       [](auto& m) { weight(branch(m, "then_branch"), "decoder.rnn.weight_hh").set_dims(1, 64); },
       SileroVadError::Case::tensorMismatch, "decoder.rnn.weight_hh", {512, 128}, {512, 64}},
      {"integers",
       [](auto& m) {
         weight(branch(m, "then_branch"), "decoder.rnn.bias_ih").set_data_type(onnx::TensorProto::INT32);
       },
       SileroVadError::Case::tensorMismatch, "decoder.rnn.bias_ih", {512}, {512}},
      {"truncated",
       [](auto& m) { weight(branch(m, "then_branch"), "encoder.0.reparam_conv.bias").mutable_raw_data()->resize(100); },
       SileroVadError::Case::tensorMismatch, "encoder.0.reparam_conv.bias", {128}, {128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      readSileroVadWeights(variant(c.label, c.change));
      ADD_FAILURE() << "read a faulty model";
    } catch (const SileroVadError& error) {
      EXPECT_EQ(error.errorCase, c.expected);
      EXPECT_EQ(error.subject, c.subject);
      EXPECT_EQ(error.expectedShape, c.expectedShape);
      EXPECT_EQ(error.foundShape, c.foundShape);
    }
  }
}

TEST_F(SileroVadModelFileTest, AFileThatIsNoUsableModelGivesItsCase) {
  const auto noRateTest = variant("no-16k", [](auto& m) {
    for (auto& node : *m.mutable_graph()->mutable_node()) {
      if (node.op_type() == "Equal") node.set_input(0, "input");
    }
  });
  const auto cut = folder / "cut.onnx";
  {
    std::ifstream in(modelFile, std::ios::binary);
    std::string head(1000, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(cut, std::ios::binary) << head;
  }
  const auto text = folder / "text.onnx";
  std::ofstream(text) << "not a model at all\n";
  const auto empty = folder / "empty.onnx";
  std::ofstream{empty};

  const std::vector<std::pair<std::filesystem::path, SileroVadError::Case>> cases = {
      {folder / "absent.onnx", SileroVadError::Case::unreadableFile},
      {folder, SileroVadError::Case::unreadableFile},
      {cut, SileroVadError::Case::malformedModel},
      {text, SileroVadError::Case::malformedModel},
      {empty, SileroVadError::Case::malformedModel},
      {noRateTest, SileroVadError::Case::branchMissing},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path.string());
    try {
      readSileroVadWeights(path);
      ADD_FAILURE() << "read a faulty model";
    } catch (const SileroVadError& error) {
      EXPECT_EQ(error.errorCase, expected);
    }
  }
}

}  // namespace
}  // namespace tolva::SileroVad
