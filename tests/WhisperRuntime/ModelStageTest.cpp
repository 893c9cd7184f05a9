// Each stage loads by itself from the checkpoint folder, the mel spectrogram
// does not depend on the thread count, and a decoder step refuses inputs
// that do not fit its cache and attends only to the positions its padding
// mask leaves open.
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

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

// Computed twice over the buffers a thread keeps, on one thread and on
// several: the filter bank is one product of the matrix library, whose sums
// may be grouped otherwise on more threads.
TEST(ModelStageTest, TheMelSpectrogramIsTheSameOnOneThreadAndOnSeveral) {
  const int previous = openblas_get_num_threads();
  openblas_set_num_threads(1);
  const auto melOnOne = MelSpectrogram(80).compute(testing::testSignal());
  openblas_set_num_threads(4);
  const auto melOnSeveral = MelSpectrogram(80).compute(testing::testSignal());
  openblas_set_num_threads(previous);
  ASSERT_EQ(melOnOne.size(), melOnSeveral.size());
  for (std::size_t i = 0; i < melOnOne.size(); ++i) ASSERT_NEAR(melOnOne[i], melOnSeveral[i], 1e-5) << "mel value " << i;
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

// A padded position in the middle of the cache is never read (it holds NaN
// here), and the step equals one over a cache where that position is gone.
TEST(ModelStageTest, ADecoderStepSkipsAPaddedPositionWhereverItLies) {
  const auto decoder = WhisperModelFolder(testing::fixtureFolder() / "float128").loadTextDecoder();
  const auto& config = decoder.config();
  const std::int64_t d = config.dModel, positions = config.kvCacheLength();
  std::vector<float> states(1500 * d);
  for (std::size_t i = 0; i < states.size(); ++i) states[i] = std::sin(0.37f * static_cast<float>(i));
  const auto window = decoder.encodeWindow(EncoderOutput{1500, d, states});
  auto cache = decoder.emptyCache();
  std::vector<float> updateMask(positions), paddingMask(positions, -10000.0f);
  for (std::int64_t p = 0; p < 4; ++p) {
    updateMask.assign(positions, 0.0f);
    updateMask[p] = 1.0f;
    paddingMask[p] = 0.0f;
    decoder.updateCache(cache, decoder.predict(60 + p, p, cache, updateMask, window, paddingMask), p);
  }
  // The cache is [layers, heads, positions, dim / heads].
  const std::int64_t heads = config.decoderAttentionHeads, headDim = d / heads;
  auto row = [&](std::int64_t l, std::int64_t head, std::int64_t p) { return ((l * heads + head) * positions + p) * headDim; };
  auto withoutTwo = cache;  // position 3's rows moved down to position 2
  for (std::int64_t l = 0; l < config.decoderLayers; ++l) {
    for (std::int64_t head = 0; head < heads; ++head) {
      for (auto* rows : {&withoutTwo.keys, &withoutTwo.values}) {
        std::copy_n(rows->begin() + row(l, head, 3), headDim, rows->begin() + row(l, head, 2));
        std::fill_n(rows->begin() + row(l, head, 3), headDim, 0.0f);
      }
      for (auto* rows : {&cache.keys, &cache.values}) {
        std::fill_n(rows->begin() + row(l, head, 2), headDim, std::numeric_limits<float>::quiet_NaN());
      }
    }
  }

  updateMask.assign(positions, 0.0f);
  updateMask[4] = 1.0f;
  paddingMask[4] = 0.0f;
  paddingMask[2] = -10000.0f;
  const auto gap = decoder.predict(64, 4, cache, updateMask, window, paddingMask);
  updateMask.assign(positions, 0.0f);
  updateMask[3] = 1.0f;
  paddingMask.assign(positions, -10000.0f);
  std::fill_n(paddingMask.begin(), 4, 0.0f);
  const auto closed = decoder.predict(64, 4, withoutTwo, updateMask, window, paddingMask);

  // Equal but for rounding: the two sum their positions in different groups.
  for (const auto& [name, a, b] : {std::tuple{"logits", &gap.logits, &closed.logits},
                                   std::tuple{"values", &gap.valueSlice, &closed.valueSlice}}) {
    ASSERT_EQ(a->size(), b->size()) << name;
    for (std::size_t i = 0; i < a->size(); ++i) ASSERT_NEAR((*a)[i], (*b)[i], 1e-5f) << name << " at " << i;
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
