#include "AudioTriage/ClippedRuns.hpp"

#include <gtest/gtest.h>

namespace tolva::AudioTriage {
namespace {

TEST(ClippedRunsTest, CountsRunsOfThreeOrMore) {
  struct Case {
    std::vector<float> samples;
    std::int64_t clipped;
  };
  const Case cases[] = {
      {{0, 1, 1, 0}, 0},
      {{0, 1, 1, 1, 0}, 3},
      {{-1, 1, -0.999f, 0.5f, 1, 1, 1, 1}, 7},  // the second run is open at the end
      {{0.998f, 0.998f, 0.998f}, 0},
      {{1, 1, 0, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    ClippedRuns runs;
    runs.add(c.samples);
    EXPECT_EQ(runs.clippedSamples(), c.clipped) << c.samples.size();
  }
}

TEST(ClippedRunsTest, ARunSplitAcrossBlocksCountsOnceWithItsWholeLength) {
  ClippedRuns runs;
  runs.add(std::vector<float>{0, 0, 1, 1});
  runs.add(std::vector<float>{1});
  runs.add(std::vector<float>{0.9f, 0});  // a quiet block ends the run
  EXPECT_EQ(runs.clippedSamples(), 3);
  runs.add(std::vector<float>{1});
  runs.add(std::vector<float>{1});
  runs.add(std::vector<float>{0});
  EXPECT_EQ(runs.clippedSamples(), 3);
}

}  // namespace
}  // namespace tolva::AudioTriage
