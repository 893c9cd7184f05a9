#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/VoiceprintSpans.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using TolvaCore::SampleRange;

TEST(VoiceprintSpansTest, SpansLieInsideTheSourceAndLastAtLeastATenthOfASecond) {
  struct Case {
    std::int64_t frameCount;
    SampleRange range;
    double start;
    double end;
  };
  const std::vector<Case> cases{
      {160000, SampleRange::fromSeconds(2.0, 2.03), 2.0, 2.1},
      {160000, SampleRange::fromSeconds(9.95, 10.5), 9.9, 10.0},
      {160000, SampleRange::fromSeconds(-1.0, 0.5), 0.0, 0.5},
      {160000, SampleRange::fromSeconds(3.0, 4.5), 3.0, 4.5},
      {160000, SampleRange::fromSeconds(12.0, 13.0), 9.9, 10.0},
      {800, SampleRange::fromSeconds(0.0, 1.0), 0.0, 0.05},
      {800, SampleRange::fromSeconds(0.02, 0.03), 0.0, 0.05},
  };
  for (const auto& c : cases) {
    const auto spans = voiceprintSpans({c.range}, c.frameCount, 16000);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].first, c.start, 1e-12) << c.range.start;
    EXPECT_NEAR(spans[0].second, c.end, 1e-12) << c.range.start;
  }
}

TEST(VoiceprintSpansTest, OneSpanPerRangeInOrder) {
  const auto spans =
      voiceprintSpans({SampleRange::fromSeconds(5, 6), SampleRange::fromSeconds(1, 2), SampleRange::fromSeconds(5, 6)},
                      160000, 16000);
  EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{5, 6}, {1, 2}, {5, 6}}));
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
