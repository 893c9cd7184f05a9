#include "SettingsUI/Samples/SampleVoiceEnroller.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace tolva::SettingsUI {
namespace {

using namespace std::chrono_literals;

std::vector<VoiceEnrolmentUpdate> readAll(VoiceEnrolmentUpdates& updates) {
  std::vector<VoiceEnrolmentUpdate> read;
  while (auto update = updates.next()) read.push_back(*update);
  return read;
}

TEST(SampleVoiceEnroller, RunsToTwoMinutesWithALevelBetweenItsBoundsThenEnds) {
  SampleVoiceEnroller enroller(0ms, 0.5);
  const auto updates = readAll(*enroller.record());
  ASSERT_EQ(updates.size(), 240u);
  EXPECT_DOUBLE_EQ(updates.front().elapsed, 0.5);
  EXPECT_DOUBLE_EQ(updates.back().elapsed, 120.0);
  for (std::size_t i = 0; i < updates.size(); ++i) {
    EXPECT_DOUBLE_EQ(updates[i].elapsed, 0.5 * double(i + 1));
    EXPECT_GE(updates[i].level, 0.35);
    EXPECT_LE(updates[i].level, 0.65);
  }
  EXPECT_NEAR(updates[0].level, std::abs(std::sin(0.9)) * 0.3 + 0.35, 1e-12);
  // A finished recording leaves the enroller ready for the next.
  EXPECT_EQ(readAll(*enroller.record()).size(), 240u);
  // A step that does not land on 120 ends with the first update past it.
  SampleVoiceEnroller uneven(0ms, 50);
  const auto coarse = readAll(*uneven.record());
  ASSERT_EQ(coarse.size(), 3u);
  EXPECT_DOUBLE_EQ(coarse.back().elapsed, 150);
}

TEST(SampleVoiceEnroller, EndingARecordingEndsItsStreamAndOnlySavingKeepsIt) {
  SampleVoiceEnroller enroller(5ms, 1);
  auto first = enroller.record();
  ASSERT_TRUE(first->next().has_value());
  // A new recording ends the one before.
  auto second = enroller.record();
  EXPECT_LT(readAll(*first).size(), 119u);
  enroller.cancelSample();
  EXPECT_LT(readAll(*second).size(), 120u);
  EXPECT_FALSE(enroller.hasSample());

  auto third = enroller.record();
  enroller.saveSample();
  readAll(*third);
  EXPECT_TRUE(enroller.hasSample());
  // Cancelling with nothing recording does nothing and keeps the sample.
  enroller.cancelSample();
  EXPECT_TRUE(enroller.hasSample());
}

TEST(SampleVoiceEnroller, AChosenFailureIsThrownByEveryRecording) {
  for (const auto failure :
       {VoiceEnrolmentFailure::microphoneDenied, VoiceEnrolmentFailure::tooShort, VoiceEnrolmentFailure::failed}) {
    SampleVoiceEnroller enroller(0ms, 1, failure);
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        enroller.record();
        ADD_FAILURE() << "recorded despite a failure";
      } catch (const VoiceEnrolmentError& error) {
        EXPECT_EQ(error.failure(), failure);
      }
    }
    EXPECT_FALSE(enroller.hasSample());
  }
}

}  // namespace
}  // namespace tolva::SettingsUI
