#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/EmbeddingModel.hpp"
#include "Platform/DiarizationRuntime/FilterBank.hpp"
#include "Platform/DiarizationRuntime/SegmentationModel.hpp"
#include "Fixtures.hpp"

namespace tolva::DiarizationRuntime {
namespace {

using testing::maxDifference;
using testing::modelFolder;
using testing::reference;
using testing::testSignal;

TEST(NetworkParityTest, SegmentationLogProbabilitiesMatchTheReference) {
    const auto model = SegmentationModel::load(modelFolder() / "Segmentation.safetensors");
    const std::int64_t samples = 160000;
    std::vector<float> windows = testSignal(samples, 0);
    const std::vector<float> second = testSignal(samples, 1);
    windows.insert(windows.end(), second.begin(), second.end());

    const Safetensors::Tensor expected = reference().tensor("segmentation.log_probabilities");
    ASSERT_EQ(model.frameCount(samples), expected.dim(1));
    EXPECT_EQ(model.frameStep(), 270);
    EXPECT_EQ(model.receptiveField(), 991);
    EXPECT_EQ(model.powerset().speakers(), 3);
    EXPECT_LT(maxDifference(model.logProbabilities(windows.data(), 2, samples, samples), expected.values), 2e-4);
}

TEST(NetworkParityTest, OverlappingWindowsOfASpanScoreAsSeparateWindows) {
    const auto model = SegmentationModel::load(modelFolder() / "Segmentation.safetensors");
    const std::int64_t samples = 160000;
    const std::int64_t frames = model.frameCount(samples) * model.powerset().classCount();
    // A step on the filter stride shares the filtering; any other step does not.
    for (const std::int64_t step : {16000, 16003}) {
        SCOPED_TRACE(step);
        const std::vector<float> span = testSignal(2 * step + samples, 1);
        const auto together = model.logProbabilities(span.data(), 3, samples, step);
        ASSERT_EQ(static_cast<std::int64_t>(together.size()), 3 * frames);
        for (std::int64_t b = 0; b < 3; ++b) {
            const auto alone = model.logProbabilities(span.data() + b * step, 1, samples, samples);
            const std::vector<float> part(together.begin() + b * frames, together.begin() + (b + 1) * frames);
            EXPECT_LT(maxDifference(part, alone), 1e-4);
        }
    }
}

TEST(NetworkParityTest, FilterBankMatchesKaldiFeatures) {
    const auto bank = FilterBank::load(modelFolder() / "FBank.safetensors");
    const std::vector<float> clip = testSignal(32000, 0);
    const Safetensors::Tensor expected = reference().tensor("fbank.features");
    ASSERT_EQ(bank.frameCount(32000), expected.dim(0));
    EXPECT_LT(maxDifference(bank.features(clip.data(), 32000), expected.values), 2e-3);
}

TEST(NetworkParityTest, SpeakerEmbeddingsMatchTheReferenceWithAndWithoutFrameWeights) {
    const auto bank = FilterBank::load(modelFolder() / "FBank.safetensors");
    const auto model = EmbeddingModel::load(modelFolder() / "Embedding.safetensors");
    ASSERT_EQ(model.melBins(), 80);
    const Safetensors::Tensor weights = reference().tensor("embedding.weights");
    const Safetensors::Tensor weighted = reference().tensor("embedding.weighted");
    const Safetensors::Tensor unweighted = reference().tensor("embedding.unweighted");
    const std::int64_t dimension = weighted.dim(1);
    ASSERT_EQ(model.dimension(), dimension);
    for (int clip = 0; clip < 3; ++clip) {
        SCOPED_TRACE(clip);
        const std::vector<float> samples = testSignal(32000, clip);
        const std::int64_t frames = bank.frameCount(32000);
        const FeatureMap trunk = model.trunk(bank.features(samples.data(), 32000), frames);
        const std::vector<float> clipWeights(weights.values.begin() + clip * weights.dim(1),
                                             weights.values.begin() + (clip + 1) * weights.dim(1));
        const auto expectedRow = [&](const Safetensors::Tensor& t) {
            return std::vector<float>(t.values.begin() + clip * dimension, t.values.begin() + (clip + 1) * dimension);
        };
        EXPECT_LT(maxDifference(model.embed(trunk, 0, trunk.width, &clipWeights), expectedRow(weighted)), 2e-4);
        EXPECT_LT(maxDifference(model.embed(trunk, 0, trunk.width, nullptr), expectedRow(unweighted)), 2e-4);
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime
