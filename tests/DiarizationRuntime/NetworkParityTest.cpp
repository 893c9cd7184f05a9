#include <gtest/gtest.h>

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

    const Tensor expected = reference().tensor("segmentation.log_probabilities");
    ASSERT_EQ(model.frameCount(samples), expected.dim(1));
    EXPECT_EQ(model.frameStep(), 270);
    EXPECT_EQ(model.receptiveField(), 991);
    EXPECT_EQ(model.powerset().speakers(), 3);
    EXPECT_LT(maxDifference(model.logProbabilities(windows.data(), 2, samples), expected.values), 2e-4);
}

TEST(NetworkParityTest, FilterBankMatchesKaldiFeatures) {
    const auto bank = FilterBank::load(modelFolder() / "FBank.safetensors");
    const std::vector<float> clip = testSignal(32000, 0);
    const Tensor expected = reference().tensor("fbank.features");
    ASSERT_EQ(bank.frameCount(32000), expected.dim(0));
    EXPECT_LT(maxDifference(bank.features(clip.data(), 32000), expected.values), 2e-3);
}

}  // namespace
}  // namespace tolva::DiarizationRuntime
