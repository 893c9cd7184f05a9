#include "Platform/WhisperRuntime/WhisperConfig.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace tolva::WhisperRuntime
