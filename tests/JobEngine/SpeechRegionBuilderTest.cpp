#include "JobEngine/SpeechRegionBuilder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tolva::JobEngine {
namespace {

using namespace TolvaCore;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Builder = SpeechRegionBuilder;

constexpr Ticks hop = 12288;
constexpr Builder::Settings plain{0.5f, 0, 0, 0};

SpeechRegion region(Ticks start, Ticks end, float probability = 1.0f) { return {SampleRange(start, end), probability}; }
SpeakerTurn turn(Ticks start, Ticks end) { return {SpeakerID{0}, SampleRange(start, end)}; }

TEST(SpeechRegionBuilderTest, RunsOfFramesAboveTheThresholdBecomeRegions) {
  // Equal to the threshold and NaN are not speech.
  const std::vector<float> p{0.2f, 0.6f, 0.8f, 0.5f, NAN, 0.9f};
  EXPECT_THAT(Builder::regions(p, hop, 100 * hop, plain),
              ElementsAre(region(hop, 3 * hop, (0.6f + 0.8f) / 2), region(5 * hop, 6 * hop, 0.9f)));
}

TEST(SpeechRegionBuilderTest, NothingWithoutFramesHopOrLength) {
  EXPECT_THAT(Builder::regions({}, hop, 100, plain), IsEmpty());
  EXPECT_THAT(Builder::regions({0.9f}, 0, 100, plain), IsEmpty());
  EXPECT_THAT(Builder::regions({0.9f}, hop, 0, plain), IsEmpty());
}

TEST(SpeechRegionBuilderTest, RunOpenAtTheEndStopsAtTheRecordingsEnd) {
  EXPECT_THAT(Builder::regions({0.1f, 0.9f, 0.9f}, hop, 2 * hop + 100, plain),
              ElementsAre(region(hop, 2 * hop + 100, 0.9f)));
  // Cut by the end to less than the minimum: dropped.
  const Builder::Settings minimum{0.5f, 0.25, 0, 0};
  EXPECT_THAT(Builder::regions({0.1f, 0.9f, 0.9f}, hop, hop + 11999, minimum), IsEmpty());
  // A run that starts beyond the recording has no place on it.
  EXPECT_THAT(Builder::regions({0.1f, 0.1f, 0.9f}, hop, 2 * hop, plain), IsEmpty());
}

TEST(SpeechRegionBuilderTest, PermissivePointPadsAndMergesKeepingTheLargerProbability) {
  // Two regions 1.5 s apart (frames of 0.5 s): their padded gap of 0.7 s merges them.
  const std::vector<float> p{0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.95f};
  EXPECT_THAT(Builder::regions(p, 24'000, 1'000'000, VADOperatingPoint::permissive),
              ElementsAre(region(4'800, 163'200, 0.95f)));
  // Padding stays within the recording.
  EXPECT_THAT(Builder::regions({0.9f}, hop, hop + 100, VADOperatingPoint::permissive),
              ElementsAre(region(0, hop + 100, 0.9f)));
}

TEST(SpeechRegionBuilderTest, ShortCandidatesNeedAnAnchorWithinReach) {
  const std::vector<SpeechRegion> strict{region(100'000, 200'000)};
  struct Case {
    SpeechRegion candidate;
    bool kept;
  };
  const Case cases[] = {
      {region(0, 36'000), true},                   // 0.75 s needs no anchor
      {region(52'000, 76'000), true},              // 0.5 s ending 24,000 ticks before the anchor
      {region(51'999, 75'999), false},             // 24,001 ticks before
      {region(150'000, 160'000), true},            // inside it
      {region(224'000, 230'000), true},            // 24,000 ticks after
  };
  for (const auto& c : cases) {
    const auto kept = Builder::confirmedRegions({c.candidate}, strict, {}, 0.75, 0.5, 0.3);
    EXPECT_EQ(kept.size() == 1, c.kept) << c.candidate.range.start;
  }
  // Only turns of at least 0.3 s anchor.
  EXPECT_THAT(Builder::confirmedRegions({region(0, 1000)}, {}, {turn(2000, 2000 + 14'399)}, 0.75, 0.5, 0.3), IsEmpty());
  EXPECT_EQ(Builder::confirmedRegions({region(0, 1000)}, {}, {turn(2000, 2000 + 14'400)}, 0.75, 0.5, 0.3).size(), 1u);
}

TEST(SpeechRegionBuilderTest, ShortTurnsNeedAnOverlappingRegion) {
  const std::vector<SpeechRegion> regions{region(10'000, 20'000)};
  EXPECT_THAT(Builder::confirmedTurns({turn(0, 9'600)}, {region(9'600, 20'000)}, 0.3), IsEmpty());
  EXPECT_EQ(Builder::confirmedTurns({turn(0, 9'601)}, {region(9'600, 20'000)}, 0.3).size(), 1u);
  EXPECT_EQ(Builder::confirmedTurns({turn(50'000, 64'400)}, regions, 0.3).size(), 1u);
}

TEST(SpeechRegionBuilderTest, UnionMergesTouchingRegionsAndTurnsAtProbabilityOne) {
  const auto merged = Builder::unionOf({region(30, 40, 0.5f), region(0, 10, 0.4f), region(50, 50, 0.9f)},
                                       {turn(10, 20), turn(35, 45)}, 0);
  EXPECT_THAT(merged, ElementsAre(region(0, 20, 1.0f), region(30, 45, 1.0f)));
}

TEST(SpeechRegionBuilderTest, DetectorProbabilitiesMoveOntoTheEnergyFrames) {
  const FrameFeatures energy{960, std::vector<float>(30, -40.0f), {}};
  const auto features = Builder::frameFeatures({0.1f, 0.7f}, hop, energy);
  ASSERT_EQ(features.speechProbability.size(), 30u);
  EXPECT_EQ(features.speechProbability[12], 0.1f);  // 11,520 ticks: first detector frame
  EXPECT_EQ(features.speechProbability[13], 0.7f);  // 12,480 ticks
  EXPECT_EQ(features.speechProbability[29], 0.7f);  // beyond the last frame: the last
  EXPECT_EQ(features.energyDB, energy.energyDB);
  EXPECT_EQ(Builder::frameFeatures({}, hop, energy), energy);
}

}  // namespace
}  // namespace tolva::JobEngine
