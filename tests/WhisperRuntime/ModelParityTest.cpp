// The three network stages against float64 torch references on two small
// checkpoints: float16 weights with 80 mel bins, float32 weights with 128.
#include "Platform/WhisperRuntime/AudioEncoder.hpp"
#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/TextDecoder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace tolva::WhisperRuntime {
namespace {

using testing::fixtureFolder;

struct Checkpoint {
  std::filesystem::path folder;
  WhisperConfig config;
  Safetensors::SafetensorsFile weights;
  Safetensors::SafetensorsFile reference;
  nlohmann::json expected;

  explicit Checkpoint(const std::string& name)
      : folder(fixtureFolder() / name),
        config(WhisperConfig::load(folder)),
        weights(folder / "model.safetensors"),
        reference(folder / "reference.safetensors"),
        expected(nlohmann::json::parse(std::ifstream(folder / "reference.json"))) {}
};

float largestDifference(const std::vector<float>& actual, const std::vector<float>& expected) {
  float largest = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) largest = std::max(largest, std::abs(actual[i] - expected[i]));
  return largest;
}

class ModelParityTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelParityTest, MelEncoderAndDecoderMatchTheReference) {
  const Checkpoint checkpoint(GetParam());
  const WhisperConfig& config = checkpoint.config;
  const std::int64_t step = checkpoint.expected["frame_step"];

  const auto mel = MelSpectrogram(config.numMelBins).compute(testing::testSignal());
  const std::int64_t frames = config.melFrames(), sampledFrames = (frames + step - 1) / step;
  std::vector<float> sampledMel;
  for (std::int64_t m = 0; m < config.numMelBins; ++m) {
    for (std::int64_t t = 0; t < frames; t += step) sampledMel.push_back(mel[m * frames + t]);
  }
  EXPECT_LT(largestDifference(sampledMel, checkpoint.reference.read("mel", {config.numMelBins, sampledFrames})), 2e-4);

  const AudioEncoder encoder(config, checkpoint.weights);
  const auto encoded = encoder.encode(mel);
  ASSERT_EQ(encoded.frames, config.maxSourcePositions);
  std::vector<float> sampledRows;
  for (std::int64_t t = 0; t < encoded.frames; t += step) {
    sampledRows.insert(sampledRows.end(), encoded.values.begin() + t * config.dModel,
                       encoded.values.begin() + (t + 1) * config.dModel);
  }
  const std::int64_t sampledCount = (encoded.frames + step - 1) / step;
  EXPECT_LT(largestDifference(sampledRows, checkpoint.reference.read("encoder_output", {sampledCount, config.dModel})), 1e-4);

  // The decoder runs one token at a time over its cache; the reference ran the
  // whole sequence at once with a causal mask.
  const TextDecoder decoder(config, checkpoint.weights);
  const auto window = decoder.encodeWindow(encoded);
  const auto sequence = checkpoint.expected["sequence"].get<std::vector<std::int64_t>>();
  const auto expectedLogits = checkpoint.reference.read("logits", {static_cast<std::int64_t>(sequence.size()), config.vocabSize});
  auto cache = decoder.emptyCache();
  const auto positions = static_cast<std::size_t>(config.kvCacheLength());
  std::vector<float> updateMask(positions, 0.0f), paddingMask(positions, -10000.0f);
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    updateMask.assign(positions, 0.0f);
    updateMask[i] = 1.0f;
    paddingMask[i] = 0.0f;
    const auto output = decoder.predict(sequence[i], static_cast<std::int64_t>(i), cache, updateMask, window, paddingMask);
    decoder.updateCache(cache, output, static_cast<std::int64_t>(i));
    const std::vector<float> expected(expectedLogits.begin() + i * config.vocabSize,
                                      expectedLogits.begin() + (i + 1) * config.vocabSize);
    EXPECT_LT(largestDifference(output.logits, expected), 2e-4) << "position " << i;
    EXPECT_EQ(output.alignmentWeights.size(), config.alignmentHeads.size() * encoded.frames);
  }
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, ModelParityTest, ::testing::Values("half80", "float128"));

}  // namespace
}  // namespace tolva::WhisperRuntime
