#include "AudioIO/MixedSource.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TolvaCore/InMemoryPCM.hpp"

using namespace tolva::AudioIO;
using tolva::TolvaCore::InMemoryPCM;

namespace {
std::shared_ptr<InMemoryPCM> constant(double rate, std::size_t frames, float value) {
  return std::make_shared<InMemoryPCM>(rate, std::vector<float>(frames, value));
}
}  // namespace

TEST(MixedSourceTest, TheLongerSourceCarriesOnAlone) {
  MixedSource mix({constant(48000, 10, 0.25f), constant(48000, 20, 0.125f)});
  EXPECT_EQ(mix.frameCount(), 20);
  EXPECT_EQ(mix.sampleRate(), 48000.0);
  const auto read = mix.readFrames(5, 25);
  ASSERT_EQ(read.size(), 15u);
  EXPECT_EQ(read[0], 0.375f);
  EXPECT_EQ(read[4], 0.375f);
  EXPECT_EQ(read[5], 0.125f);
  EXPECT_EQ(mix.readFrames(12, 15), std::vector<float>(3, 0.125f));
}

TEST(MixedSourceTest, SumsAreClippedToFullScale) {
  EXPECT_EQ(MixedSource({constant(16000, 4, 0.8f), constant(16000, 4, 0.8f)}).readFrames(0, 4),
            std::vector<float>(4, 1.0f));
  EXPECT_EQ(MixedSource({constant(16000, 4, -0.8f), constant(16000, 4, -0.8f)}).readFrames(0, 4),
            std::vector<float>(4, -1.0f));
}

TEST(MixedSourceTest, SourcesMustShareOneRate) {
  EXPECT_THROW(MixedSource({}), std::logic_error);
  EXPECT_THROW(MixedSource({constant(48000, 4, 0), constant(44100, 4, 0)}), std::logic_error);
}
