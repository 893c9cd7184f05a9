#include "AudioTriage/HopEnergy.hpp"

#include <gtest/gtest.h>

#include "AudioTriage/SpeechBandLevels.hpp"
#include "Signals.hpp"

namespace tolva::AudioTriage {
namespace {

TEST(HopEnergyTest, HopsFillAcrossCallsAndNeverSpanTwoSums) {
  HopEnergy energy(4);
  energy.add(std::vector<double>{1, 1, 1});
  EXPECT_TRUE(energy.sums().empty());
  energy.add(std::vector<double>{2, 1, 1, 1, 1, 3});
  EXPECT_EQ(energy.sums(), (std::vector<double>{7, 4}));
  EXPECT_EQ(energy.partial(), 9);
  EXPECT_EQ(energy.filled(), 1);
  energy.add({});
  EXPECT_EQ(energy.filled(), 1);
}

TEST(HopEnergyTest, AHopBelowOneSampleIsRefused) { EXPECT_THROW(HopEnergy(0), std::logic_error); }

TEST(SpeechBandLevelsTest, AWindowNeedsThreeCompletedHops) {
  SpeechBandLevels levels(48000);  // hops of 480 samples
  const auto tone = AudioTriageTests::sine(1000, 48000, 480 * 3, 0.5);
  const std::vector<double> wide(tone.begin(), tone.end());
  levels.process(std::span<const double>(wide).first(960));
  EXPECT_TRUE(levels.windowEnergies().empty());
  levels.process(std::span<const double>(wide).subspan(960, 479));
  EXPECT_TRUE(levels.windowEnergies().empty());
  levels.process(std::span<const double>(wide).subspan(1439));
  ASSERT_EQ(levels.windowEnergies().size(), 1u);
}

TEST(SpeechBandLevelsTest, ToneInTheBandKeepsItsPowerAndRumbleDoesNot) {
  const auto levelsOf = [](double hz) {
    SpeechBandLevels levels(16000);
    const auto tone = AudioTriageTests::sine(hz, 16000, 16000, 0.5);  // mean square 0.125, -9.03 dB
    levels.process(std::vector<double>(tone.begin(), tone.end()));
    return levels.windowLevelsDB();
  };
  const auto speech = levelsOf(1000);
  ASSERT_EQ(speech.size(), 98u);  // 100 hops of 10 ms
  EXPECT_NEAR(speech.back(), -9.03, 0.3);
  EXPECT_LT(levelsOf(50).back(), -40);
}

}  // namespace
}  // namespace tolva::AudioTriage
