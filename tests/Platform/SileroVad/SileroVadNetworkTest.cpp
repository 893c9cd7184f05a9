#include "Platform/SileroVad/SileroVadNetwork.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <numbers>

namespace tolva::SileroVad {
namespace {

const std::filesystem::path modelFile = std::filesystem::path(TOLVA_SOURCE_DIR) / ".deps/silero_vad_v6.onnx";

// The signal of tools/silero_vad_reference.py: a gliding tone with a slow
// tremolo over a linear-congruential hiss.
std::vector<float> referenceSignal(std::size_t count) {
  std::uint64_t seed = 12345;
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const double noise = static_cast<double>(seed) / 2147483648.0 - 0.5;
    const double t = static_cast<double>(i) / 16000.0;
    const double tone = std::sin(2 * std::numbers::pi * (150.0 + 400.0 * t) * t);
    const double tremolo = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 3.0 * t);
    out[i] = static_cast<float>(0.3 * tremolo * tone + 0.05 * noise);
  }
  return out;
}

class SileroVadNetworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(modelFile)) << "run tools/install-deps.sh for " << modelFile;
    network = new SileroVadNetwork(modelFile);
  }
  static void TearDownTestSuite() { delete network; }
  static inline SileroVadNetwork* network = nullptr;
};

// Expected values come from running the ONNX graph itself, node by node
// (tools/silero_vad_reference.py), so a slip in the front end, the gate order
// of the cell or the context between steps shows here.
TEST_F(SileroVadNetworkTest, MatchesTheGraphStepByStep) {
  std::ifstream in(std::filesystem::path(TOLVA_SOURCE_DIR) / "tests/Platform/SileroVad/SileroVadReference.json");
  const auto reference = nlohmann::json::parse(in);
  const auto steps = reference.at("steps").get<std::size_t>();

  SileroVadState state;
  const std::vector<float> probabilities = network->score(referenceSignal(steps * 512), state);

  const auto expected = reference.at("probabilities").get<std::vector<double>>();
  ASSERT_EQ(probabilities.size(), expected.size());
  for (std::size_t step = 0; step < steps; ++step) {
    EXPECT_NEAR(probabilities[step], expected[step], 1e-5) << "step " << step;
  }
  const auto hidden = reference.at("hidden").get<std::vector<double>>();
  const auto cell = reference.at("cell").get<std::vector<double>>();
  for (std::size_t unit = 0; unit < state.hidden.size(); ++unit) {
    EXPECT_NEAR(state.hidden[unit], hidden[unit], 1e-4) << "hidden " << unit;
    EXPECT_NEAR(state.cell[unit], cell[unit], 1e-4) << "cell " << unit;
  }
}

TEST_F(SileroVadNetworkTest, ScoringInPiecesThatPassTheStateOnGivesTheSameProbabilities) {
  const std::vector<float> sound = referenceSignal(20 * 512);
  SileroVadState whole;
  const std::vector<float> expected = network->score(sound, whole);

  SileroVadState pieces;
  std::vector<float> probabilities;
  std::size_t start = 0;
  for (std::size_t steps : {1, 3, 7, 9}) {
    const auto part = network->score(std::span(sound).subspan(start, steps * 512), pieces);
    probabilities.insert(probabilities.end(), part.begin(), part.end());
    start += steps * 512;
  }
  // Equal up to rounding: the matrix products round differently for
  // different batch sizes.
  ASSERT_EQ(probabilities.size(), expected.size());
  for (std::size_t step = 0; step < expected.size(); ++step) {
    EXPECT_NEAR(probabilities[step], expected[step], 1e-6) << "step " << step;
  }
  for (std::size_t unit = 0; unit < whole.hidden.size(); ++unit) {
    EXPECT_NEAR(pieces.hidden[unit], whole.hidden[unit], 1e-5) << "hidden " << unit;
  }
  EXPECT_EQ(pieces.context, whole.context);
}

TEST_F(SileroVadNetworkTest, AFreshStateForgetsEarlierSound) {
  const std::vector<float> sound = referenceSignal(6 * 512);
  SileroVadState first;
  const auto once = network->score(sound, first);
  SileroVadState second;
  EXPECT_EQ(network->score(sound, second), once);

  const auto continued = network->score(sound, first);
  EXPECT_GT(std::abs(continued[0] - once[0]), 1e-4);
}

TEST_F(SileroVadNetworkTest, NoSamplesGiveNoStepsAndKeepTheState) {
  SileroVadState state;
  network->score(referenceSignal(512), state);
  const SileroVadState before = state;
  EXPECT_TRUE(network->score({}, state).empty());
  EXPECT_EQ(state, before);
}

TEST_F(SileroVadNetworkTest, RefusesSoundThatIsNotWholeSteps) {
  SileroVadState state;
  const std::vector<float> sound(513);
  EXPECT_THROW(network->score(sound, state), std::invalid_argument);
  EXPECT_EQ(state, SileroVadState{});
}

}  // namespace
}  // namespace tolva::SileroVad
