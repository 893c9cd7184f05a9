#include "SettingsUI/Samples/SampleDeviceEligibility.hpp"

#include <gtest/gtest.h>

namespace tolva::SettingsUI {
namespace {

using DeviceCapacity::TranscriptionBlocker;

// Each sample reaches the wording of the screen it stands for.
TEST(SampleDeviceEligibility, SamplesGiveEachBlockerAndACapableDevice) {
  const auto& low = SampleDeviceEligibility::lowMemoryAssessment();
  ASSERT_TRUE(low.blocker);
  EXPECT_EQ(low.blocker->reason, (decltype(low.blocker->reason){TranscriptionBlocker::NotEnoughMemory{3}}));
  const auto& slow = SampleDeviceEligibility::tooSlowAssessment();
  ASSERT_TRUE(slow.blocker);
  EXPECT_EQ(slow.blocker->reason, (decltype(slow.blocker->reason){TranscriptionBlocker::TooSlow{74}}));
  const auto& noEngine = SampleDeviceEligibility::noNeuralEngineAssessment();
  ASSERT_TRUE(noEngine.blocker);
  EXPECT_TRUE(std::holds_alternative<TranscriptionBlocker::NoNeuralEngine>(noEngine.blocker->reason));
  EXPECT_TRUE(SampleDeviceEligibility::capableAssessment().canTranscribe());
  EXPECT_FALSE(SampleDeviceEligibility::capableAssessment().blocker);

  const SampleDeviceEligibility device(SampleDeviceEligibility::tooSlowAssessment().facts);
  EXPECT_EQ(device.assess(), SampleDeviceEligibility::tooSlowAssessment());
}

}  // namespace
}  // namespace tolva::SettingsUI
