// The runtime's decoding loop with its greedy sampler against the torch
// reference's greedy tokens, on both checkpoints.
#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"
#include "Platform/WhisperRuntime/WhisperPipeline.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tolva::WhisperRuntime {
namespace {

class GreedyDecodingParityTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GreedyDecodingParityTest, GreedyTokensMatchTheReference) {
  const auto folder = testing::fixtureFolder() / GetParam();
  const auto expected = nlohmann::json::parse(std::ifstream(folder / "reference.json"))["greedy_tokens"]
                            .get<std::vector<std::int64_t>>();
  WhisperPipeline pipeline({folder, testing::fixtureFolder(), nullptr, {}, nullptr});
  pipeline.loadModels();
  const auto& special = pipeline.tokenizer()->specialTokens();
  const auto model = pipeline.textDecoder().model();

  const auto config = WhisperConfig::load(folder);
  const AudioEncoder encoder(config, Safetensors::SafetensorsFile(folder / "model.safetensors"));
  const auto window = model->encodeWindow(encoder.encode(MelSpectrogram(config.numMelBins).compute(testing::testSignal())));

  DecodingOptions options;
  options.withoutTimestamps = true;
  options.sampleLength = static_cast<std::int64_t>(expected.size());
  options.compressionRatioThreshold.reset();
  options.logProbThreshold.reset();
  options.firstTokenLogProbThreshold.reset();
  options.noSpeechThreshold.reset();
  auto inputs = pipeline.textDecoder().prepareDecoderInputs(
      {special.startOfTranscript, *pipeline.tokenizer()->tokenId("<|en|>"), special.transcribe, special.noTimestamps});
  GreedyTokenSampler sampler(0.0f, special.endToken, 5, 0);
  const auto result = pipeline.textDecoder().decodeText(window, inputs, sampler, options);

  ASSERT_GE(result.tokens.size(), expected.size());
  EXPECT_EQ(std::vector<std::int64_t>(result.tokens.begin(), result.tokens.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  EXPECT_EQ(result.tokens.back(), special.endToken);
  EXPECT_EQ(result.tokenLogProbabilities.size(), result.tokens.size());
  EXPECT_EQ(result.alignmentWeights.rows, result.decodingLoopIterations);
  EXPECT_FALSE(result.fallback.has_value());
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, GreedyDecodingParityTest, ::testing::Values("half80", "float128"));

}  // namespace
}  // namespace tolva::WhisperRuntime
