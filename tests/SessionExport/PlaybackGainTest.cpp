#include "SessionExport/PlaybackGain.hpp"

#include "AudioIO/PCMFileWriter.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace tolva::SessionExport {
namespace {

// Ten sounding levels whose tenth smallest (the 90th percentile) is `level`.
std::vector<float> levelsAt(float level) {
  std::vector<float> levels(9, level / 2);
  levels.push_back(level);
  return levels;
}

TEST(PlaybackGain, BringsThe90thPercentileSoundingBlockToMinus18dBWithin36dB) {
  const struct {
    std::vector<float> levels;
    float gain;
    bool applied;
  } cases[] = {
      {{}, 1, false},
      {{0.00003f, 0, 0.00001f}, 1, false},        // silence only
      {levelsAt(0.01f), 12.589f, true},           // -40 dBFS: +22 dB
      {levelsAt(0.0001f), 63.096f, true},         // -80 dBFS: held at +36 dB
      {levelsAt(0.125f), 1.0071f, false},         // too small to apply
      {levelsAt(0.1f), 1.2589f, true},
      {levelsAt(0.5f), 1, false},                 // a loud recording is not lowered
      {[] {                                       // index 90 of 100 sorted levels
         std::vector<float> levels;
         for (int i = 1; i <= 100; ++i) levels.push_back(static_cast<float>(i) * 0.0001f);
         levels.push_back(0);  // not sounding: takes no part
         return levels;
       }(),
       std::pow(10.0f, (-18 - 20 * std::log10(0.0091f)) / 20), true},
  };
  for (const auto& test : cases) {
    const float gain = PlaybackGain::gain(test.levels);
    EXPECT_NEAR(gain, test.gain, test.gain * 1e-4f);
    EXPECT_EQ(PlaybackGain::isApplied(gain), test.applied);
  }
}

TEST(PlaybackGain, MeasuresBlocksOfFourTenthsOfASecondFileAfterFile) {
  TempFolder temp;
  const auto write = [&](const std::string& name, double rate, std::vector<float> samples) {
    AudioIO::PCMFileWriter writer(temp.path() / name, rate);
    writer.append(samples);
    writer.finish();
    return temp.path() / name;
  };
  // 19,200 frames at 0.5 and a shorter last block at 0.25.
  const auto first = write("a.caf", 48'000, [] {
    std::vector<float> samples(19'200, 0.5f);
    samples.resize(19'200 + 100, 0.25f);
    return samples;
  }());
  // 17,640 frames a block at 44.1 kHz: alternating ±0.1 has a level of 0.1.
  const auto second = write("b.caf", 44'100, [] {
    std::vector<float> samples(17'640 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 ? 0.1f : -0.1f;
    return samples;
  }());
  const auto levels = PlaybackGain::blockLevels({temp.path() / "missing.caf", first, second});
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_FLOAT_EQ(levels[0], 0.5f);
  EXPECT_FLOAT_EQ(levels[1], 0.25f);
  EXPECT_NEAR(levels[2], 0.1f, 1e-4f);  // summed in single precision
  EXPECT_NEAR(levels[3], 0.1f, 1e-4f);  // summed in single precision
}

}  // namespace
}  // namespace tolva::SessionExport
