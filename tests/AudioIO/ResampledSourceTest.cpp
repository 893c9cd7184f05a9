#include "AudioIO/ResampledSource.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "AudioIO/SoundFixtures.hpp"
#include "AudioIO/StreamResampler.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

using namespace tolva::AudioIO;
using tolva::TolvaCore::InMemoryPCM;

namespace {

std::vector<float> noise(std::size_t n) {
  std::vector<float> samples(n);
  std::uint32_t state = 12345;
  for (auto& s : samples) {
    state = state * 1664525u + 1013904223u;
    s = float(state >> 8) / float(1u << 24) - 0.5f;
  }
  return samples;
}

std::vector<float> streamAll(StreamResampler& stream, const std::vector<float>& input, std::size_t block) {
  std::vector<float> out;
  for (std::size_t at = 0; at < input.size(); at += block) {
    const auto part = stream.process(std::span(input).subspan(at, std::min(block, input.size() - at)));
    out.insert(out.end(), part.begin(), part.end());
  }
  const auto rest = stream.flush();
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace

TEST(ResampledSourceTest, StreamAndRandomAccessGiveTheSameSamples) {
  struct Case {
    double from, to;
    std::size_t frames, block;
    std::int64_t expected;
  };
  for (const auto& c : {Case{48000, 16000, 48001, 32768, 16001}, Case{44100, 16000, 44101, 5000, 16001},
                        Case{16000, 48000, 16001, 777, 48003}, Case{44100, 48000, 30000, 32768, 32654},
                        Case{44056, 16000, 3000, 1000, 1090}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    const auto input = noise(c.frames);
    ResampledSource source(std::make_shared<InMemoryPCM>(c.from, input), c.to);
    ASSERT_EQ(source.frameCount(), c.expected);
    StreamResampler stream(c.from, c.to);
    const auto streamed = streamAll(stream, input, c.block);
    EXPECT_EQ(streamed, source.readFrames(0, source.frameCount()));
    // Any window of the random-access source agrees with the whole.
    const auto window = source.readFrames(c.expected / 3, c.expected / 3 + 500);
    EXPECT_TRUE(std::equal(window.begin(), window.end(), streamed.begin() + c.expected / 3));
  }
}

TEST(ResampledSourceTest, ReadsAreClampedToTheFrameCount) {
  ResampledSource source(std::make_shared<InMemoryPCM>(48000.0, noise(300)), 16000);
  ASSERT_EQ(source.frameCount(), 100);
  EXPECT_EQ(source.readFrames(-10, 5).size(), 5u);
  EXPECT_EQ(source.readFrames(98, 200).size(), 2u);
  EXPECT_TRUE(source.readFrames(7, 7).empty());
  EXPECT_TRUE(source.readFrames(9, 3).empty());
}

TEST(ResampledSourceTest, EqualRatesPassThrough) {
  const auto input = noise(1000);
  ResampledSource source(std::make_shared<InMemoryPCM>(44100.0, input), 44100);
  EXPECT_EQ(source.readFrames(0, 1000), input);
  StreamResampler stream(44100, 44100);
  EXPECT_EQ(stream.process(input), input);
  EXPECT_TRUE(stream.flush().empty());
}

TEST(ResampledSourceTest, ShortStreamsComeOutOnlyAtTheFlush) {
  StreamResampler stream(48000, 16000);
  EXPECT_TRUE(stream.process(std::vector<float>(96, 0.25f)).empty());
  EXPECT_EQ(stream.flush().size(), 32u);
}

TEST(ResampledSourceTest, ConstantInputStaysConstantAwayFromTheEnds) {
  for (const auto& [from, to] : {std::pair{48000.0, 16000.0}, {16000.0, 48000.0}, {44100.0, 48000.0}}) {
    ResampledSource source(std::make_shared<InMemoryPCM>(from, std::vector<float>(20000, 1.0f)), to);
    const auto out = source.readFrames(0, source.frameCount());
    for (std::size_t i = 300; i + 300 < out.size(); ++i) ASSERT_NEAR(out[i], 1.0f, 1e-5f) << i;
  }
}
