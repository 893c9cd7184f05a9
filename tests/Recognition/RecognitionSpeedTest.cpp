#include "Recognition/RecognitionSpeed.hpp"
#include "Recognition/SpeedCheckAudio.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolva::Recognition {
namespace {

using Timings = WhisperRuntime::TranscriptionTimings;

Timings timings(double mel, std::int64_t melRuns, double encoder, std::int64_t encoderRuns, double loop,
                std::int64_t iterations) {
  Timings t;
  t.melSeconds = mel;
  t.melRuns = melRuns;
  t.encoderSeconds = encoder;
  t.encoderRuns = encoderRuns;
  t.decodingLoopSeconds = loop;
  t.decodingLoopIterations = iterations;
  return t;
}

TEST(RecognitionSpeedTest, FiguresFromTimingsOrFromElapsedTime) {
  const struct {
    const char* name;
    std::vector<Timings> records;
    double elapsed;
    RecognitionSpeed expected;
  } cases[] = {
      {"stage timings", {timings(0.1, 1, 0.5, 1, 1.5, 120), timings(0.1, 1, 0.5, 1, 2.5, 80)}, 9.0, {0.6, 0.02, true}},
      {"mel runs of 0 divide by 1", {timings(0.3, 0, 1.0, 2, 4.0, 200)}, 9.0, {0.8, 0.02, true}},
      {"no decoding-loop time", {timings(0.2, 2, 1.0, 2, 0.0, 200)}, 5.0, {2.5, 0, false}},
      {"no records", {}, 12.5, {12.5, 0, false}},
      {"negative elapsed time", {}, -1.0, {0, 0, false}},
  };
  for (const auto& c : cases) {
    const auto speed = RecognitionSpeed::fromRuns(c.records, c.elapsed);
    EXPECT_DOUBLE_EQ(speed.secondsPerWindow, c.expected.secondsPerWindow) << c.name;
    EXPECT_DOUBLE_EQ(speed.secondsPerToken, c.expected.secondsPerToken) << c.name;
    EXPECT_EQ(speed.fromTimings, c.expected.fromTimings) << c.name;
  }
}

TEST(SpeedCheckAudioTest, TheSignalIsFixedQuietNoise) {
  const auto samples = SpeedCheckAudio::samples();
  ASSERT_EQ(samples.size(), 480000u);
  EXPECT_EQ(samples, SpeedCheckAudio::samples());
  // The first sample by hand: four draws of the generator from 0x0D1CE.
  std::uint64_t state = 0x0D1CE;
  float sum = 0;
  for (int i = 0; i < 4; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    sum += static_cast<float>(state >> 40) / 16777216.0f - 0.5f;
  }
  EXPECT_EQ(samples[0], sum * 0.003f);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_GE(*low, -0.006f);
  EXPECT_LE(*high, 0.006f);
  EXPECT_LT(*low, -0.003f);  // spread, not a constant
  EXPECT_GT(*high, 0.003f);
}

}  // namespace
}  // namespace tolva::Recognition
