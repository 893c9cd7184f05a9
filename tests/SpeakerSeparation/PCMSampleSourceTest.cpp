#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "SpeakerSeparation/PCMSampleSource.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

namespace tolva::SpeakerSeparation {
namespace {

TEST(PCMSampleSourceTest, CopiesTheStretchThatExistsAndLeavesTheRest) {
  TolvaCore::InMemoryPCM pcm(16000, {1, 2, 3, 4, 5});
  const PCMSampleSource source(pcm);
  EXPECT_EQ(source.sampleCount(), 5);
  struct Case {
    std::int64_t offset;
    std::int64_t count;
    std::vector<float> expected;
  };
  const std::vector<Case> cases{
      {1, 3, {2, 3, 4, -1, -1, -1}},   {3, 6, {4, 5, -1, -1, -1, -1}}, {-2, 3, {1, 2, 3, -1, -1, -1}},
      {5, 2, {-1, -1, -1, -1, -1, -1}}, {0, 0, {-1, -1, -1, -1, -1, -1}}, {2, -4, {-1, -1, -1, -1, -1, -1}},
      {0, INT64_MAX, {1, 2, 3, 4, 5, -1}},
  };
  for (const auto& c : cases) {
    std::vector<float> buffer(6, -1);
    source.copySamples(buffer.data(), c.offset, c.count);
    EXPECT_EQ(buffer, c.expected) << c.offset << " " << c.count;
  }
}

TEST(PCMSampleSourceTest, NeverCopiesMoreThanAskedOrPassesOnTheSourcesFailure) {
  // A source that answers more samples than asked for.
  struct Generous : TolvaCore::PCMSource {
    double sampleRate() const override { return 16000; }
    std::int64_t frameCount() const override { return 10; }
    std::vector<float> readFrames(std::int64_t, std::int64_t) override { return std::vector<float>(8, 7); }
  } generous;
  std::vector<float> buffer(4, 0);
  PCMSampleSource(generous).copySamples(buffer.data(), 0, 2);
  EXPECT_EQ(buffer, (std::vector<float>{7, 7, 0, 0}));

  struct Broken : TolvaCore::PCMSource {
    double sampleRate() const override { return 16000; }
    std::int64_t frameCount() const override { return 10; }
    std::vector<float> readFrames(std::int64_t, std::int64_t) override { throw std::runtime_error("disk"); }
  } broken;
  EXPECT_THROW(PCMSampleSource(broken).copySamples(buffer.data(), 0, 2), std::runtime_error);
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
