// Each stage loads by itself from the checkpoint folder, and a decoder step
// refuses inputs that do not fit its cache.
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::WhisperRuntime {
namespace {

TEST(ModelStageTest, NamesTheFilesEachStageLacks) {
  TempFolder empty;
  const WhisperModelFolder folder(empty.path());
  EXPECT_EQ(folder.missingFiles(ModelStage::melSpectrogram), (std::vector{empty.path() / "config.json"}));
  EXPECT_EQ(folder.missingFiles(ModelStage::textDecoder),
            (std::vector{empty.path() / "config.json", empty.path() / "model.safetensors"}));
  EXPECT_TRUE(WhisperModelFolder(testing::fixtureFolder() / "half80").missingFiles(ModelStage::audioEncoder).empty());
  EXPECT_EQ(stageName(ModelStage::melSpectrogram), "MelSpectrogram");
  EXPECT_EQ(stageName(ModelStage::audioEncoder), "AudioEncoder");
  EXPECT_EQ(stageName(ModelStage::textDecoder), "TextDecoder");
}

TEST(ModelStageTest, StagesLoadOneByOne) {
  const WhisperModelFolder folder(testing::fixtureFolder() / "float128");
  EXPECT_EQ(folder.loadMelSpectrogram().melBins(), 128);
  EXPECT_GT(folder.loadAudioEncoder().weightCount(), 0);
  EXPECT_EQ(folder.loadTextDecoder().config().decoderLayers, 2);
}

TEST(ModelStageTest, ADecoderStepRefusesInputsOutsideItsCache) {
  const auto decoder = WhisperModelFolder(testing::fixtureFolder() / "float128").loadTextDecoder();
  const auto& config = decoder.config();
  const auto window = decoder.encodeWindow(EncoderOutput{1500, config.dModel, std::vector<float>(1500 * config.dModel, 0.0f)});
  const auto cache = decoder.emptyCache();
  const auto positions = static_cast<std::size_t>(config.kvCacheLength());
  const std::vector<float> mask(positions, 0.0f), shortMask(positions - 1, 0.0f);
  const struct {
    const char* name;
    std::int64_t token, cacheLength;
    const std::vector<float>& updateMask;
  } cases[] = {
      {"token past the vocabulary", config.vocabSize, 0, mask},
      {"negative token", -1, 0, mask},
      {"position past the cache", 50, config.kvCacheLength(), mask},
      {"mask shorter than the cache", 50, 0, shortMask},
  };
  for (const auto& c : cases) {
    try {
      decoder.predict(c.token, c.cacheLength, cache, c.updateMask, window, mask);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const WhisperRuntimeError& error) {
      EXPECT_EQ(error.kind, WhisperRuntimeError::Kind::decoderInputPreparation) << c.name;
    }
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
