#include "Platform/WhisperRuntime/WhisperConfig.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <limits>

namespace tolva::WhisperRuntime {
namespace {

using Heads = std::vector<std::pair<std::int64_t, std::int64_t>>;

TEST(WhisperConfigTest, ReadsSizesAndAlignmentHeads) {
  const auto half = WhisperConfig::load(testing::fixtureFolder() / "half80");
  EXPECT_EQ(half.numMelBins, 80);
  EXPECT_EQ(half.dModel, 32);
  EXPECT_EQ(half.decoderAttentionHeads, 4);
  EXPECT_EQ(half.vocabSize, 1881);
  EXPECT_TRUE(half.isMultilingual);  // from generation_config.json, despite the small vocabulary
  EXPECT_EQ(half.alignmentHeads, (Heads{{1, 0}, {1, 2}}));
  EXPECT_EQ(half.kvCacheLength(), 224);
  EXPECT_EQ(half.melFrames(), 3000);

  // Without a published list: every head of the upper half of the decoder.
  const auto full = WhisperConfig::load(testing::fixtureFolder() / "float128");
  EXPECT_EQ(full.numMelBins, 128);
  EXPECT_EQ(full.alignmentHeads, (Heads{{1, 0}, {1, 1}}));
}

TEST(WhisperConfigTest, RefusesAlignmentHeadsOutsideTheDecoder) {
  TempFolder folder;
  std::filesystem::copy_file(testing::fixtureFolder() / "half80" / "config.json", folder.path() / "config.json");
  std::ofstream(folder.path() / "generation_config.json") << R"({"alignment_heads": [[1, 0], [2, 0]]})";
  try {
    WhisperConfig::load(folder.path());
    FAIL() << "layer 2 of a two-layer decoder was accepted";
  } catch (const WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntimeError::Kind::malformedFile);
    EXPECT_TRUE(error.subject.ends_with("generation_config.json")) << error.subject;
  }
}

// The half80 files with one value of config.json or generation_config.json
// replaced; loading must fail on that file as malformed.
void expectMalformed(const char* file, const char* key, const nlohmann::json& value) {
  TempFolder folder;
  for (const char* name : {"config.json", "generation_config.json"}) {
    std::filesystem::copy_file(testing::fixtureFolder() / "half80" / name, folder.path() / name);
  }
  auto json = nlohmann::json::parse(std::ifstream(folder.path() / file));
  json[key] = value;
  std::ofstream(folder.path() / file) << json.dump();
  const std::string what = std::string(key) + " = " + value.dump();
  try {
    WhisperConfig::load(folder.path());
    ADD_FAILURE() << what << ": loaded";
  } catch (const WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, WhisperRuntimeError::Kind::malformedFile) << what << ": " << error.what();
    EXPECT_TRUE(error.subject.ends_with(file)) << what << ": " << error.subject;
  }
}

TEST(WhisperConfigTest, SizesMustBeWholeNumbersInTheirRange) {
  using nlohmann::json;
  const std::pair<const char*, json> cases[] = {
      {"num_mel_bins", 1'000'000'000},
      {"num_mel_bins", 202},  // more bands than the spectrogram's 201 frequency bins
      {"decoder_layers", std::int64_t{1} << 40},
      {"encoder_layers", 257},
      {"d_model", 1e300},
      {"d_model", -1.5},
      {"d_model", 32.0},
      {"encoder_ffn_dim", "64"},
      {"decoder_attention_heads", 0},
      {"vocab_size", std::numeric_limits<std::int64_t>::max()},
      {"vocab_size", std::numeric_limits<std::uint64_t>::max()},
      {"max_source_positions", 3000},  // a window has 1500 encoder frames
      {"max_target_positions", -448},
  };
  for (const auto& [key, value] : cases) expectMalformed("config.json", key, value);
}

TEST(WhisperConfigTest, AlignmentHeadsMustBeWholeNumbersInsideTheDecoder) {
  using nlohmann::json;
  const json cases[] = {
      json::parse("[[1.5, 0]]"),
      json::parse("[[1, 1e300]]"),
      json::parse("[[-1, 0]]"),
      json::parse("[[9223372036854775807, 0]]"),
      json::parse("[[18446744073709551615, 0]]"),
      json::parse("[[1, 0, 2]]"),
      json(5),
  };
  for (const auto& heads : cases) expectMalformed("generation_config.json", "alignment_heads", heads);
}

}  // namespace
}  // namespace tolva::WhisperRuntime
