#include "TolvaCore/InMemoryPCM.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

using namespace tolva::TolvaCore;

namespace {

InMemoryPCM rampAt16k() {
  std::vector<float> samples(16000);
  std::iota(samples.begin(), samples.end(), 0.0f);
  return InMemoryPCM(16000, std::move(samples));
}

// A source whose reads fail, to show failures pass through unchanged.
struct FailingSource : PCMSource {
  double sampleRate() const override { return 48000; }
  std::int64_t frameCount() const override { return 10; }
  std::vector<float> readFrames(std::int64_t, std::int64_t) override { throw std::runtime_error("disk"); }
};

}  // namespace

TEST(PCMSourceTest, ReadingTicksFromAn16kSource) {
  auto source = rampAt16k();
  EXPECT_EQ(source.duration(), 1.0);
  struct Case { Ticks start, end; std::size_t count; float first; };
  const Case cases[] = {
      {0, 48000, 16000, 0},  {-4800, 4800, 1600, 0}, {44000, 60000, 16000 - 14667, 14667},
      {30, 15, 0, 0},        {3, 6, 1, 1},
  };
  for (const auto& c : cases) {
    const auto samples = source.readTicks(SampleRange::unchecked(c.start, c.end));
    ASSERT_EQ(samples.size(), c.count) << c.start;
    if (c.count > 0) {
      EXPECT_EQ(samples.front(), c.first);
      EXPECT_EQ(samples.back(), c.first + static_cast<float>(c.count - 1));
    }
  }
}

TEST(PCMSourceTest, RangesOutsideTheSourceReadNothing) {
  auto source = rampAt16k();
  EXPECT_TRUE(source.readTicks(SampleRange(60000, 70000)).empty());
  EXPECT_TRUE(source.readTicks(SampleRange(-900, -300)).empty());
}

TEST(PCMSourceTest, FramesRoundOnTheRatioTimesTheTick) {
  // At 44.1 kHz tick 80 is frame 73.5 exactly, which rounds away from zero.
  InMemoryPCM source(44100, std::vector<float>(200, 1.0f));
  EXPECT_EQ(source.readTicks(SampleRange(0, 80)).size(), 74u);
}

TEST(PCMSourceTest, InMemoryReadsAreCutToTheSamples) {
  auto source = rampAt16k();
  EXPECT_EQ(source.readFrames(-10, 3), (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(source.readFrames(15998, 20000), (std::vector<float>{15998, 15999}));
  EXPECT_TRUE(source.readFrames(5, 5).empty());
  EXPECT_TRUE(source.readFrames(20000, 30000).empty());
}

TEST(PCMSourceTest, ReadFailuresPassThrough) {
  FailingSource source;
  EXPECT_THROW(source.readTicks(SampleRange(0, 5)), std::runtime_error);
}
