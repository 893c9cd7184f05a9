#include "Conditioning/SpeakerGainCurve.hpp"

#include <gtest/gtest.h>

#include "Conditioning/GainStage.hpp"

using namespace tolva::Conditioning;
using tolva::TolvaCore::SampleRange;
using tolva::TolvaCore::SpeakerID;
using tolva::TolvaCore::SpeakerTurn;

namespace {
const SpeakerID a{1}, b{2}, c{3};
}  // namespace

TEST(SpeakerGainCurveTest, ChangesHalfwayThroughTheSilenceBetweenTalkers) {
  // A for ten seconds, then B from one second later to the end.
  const std::vector<SpeakerTurn> turns{{a, {0, 480000}}, {b, {528000, 960000}}};
  const auto curve = SpeakerGainCurve::make(turns, {{a, 0}, {b, 6}}, 48000);
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->levels, (std::vector<float>{0, 6}));
  EXPECT_EQ(curve->steps, (std::vector<SpeakerGainCurve::Step>{{504000, 6}}));
  EXPECT_EQ(curve->ramp, 1440);
  const auto around = curve->values(504000 - 800, 1600);
  EXPECT_EQ(around[0], 0.0f);                       // before the ramp
  EXPECT_EQ(around[79], 0.0f);                      // the ramp starts at 504000 - 720
  EXPECT_GT(around[81], 0.0f);
  EXPECT_NEAR(around[800], 3.0f, 1e-6f);            // halfway at the step
  EXPECT_EQ(around[1520], 6.0f);                    // full from the end of the ramp on
  EXPECT_EQ(curve->values(0, 3), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(curve->values(900000, 2), (std::vector<float>{6, 6}));

  // The same moment at 16 kHz.
  const auto at16 = SpeakerGainCurve::make(turns, {{a, 0}, {b, 6}}, 16000);
  EXPECT_EQ(at16->steps, (std::vector<SpeakerGainCurve::Step>{{168000, 6}}));
  EXPECT_EQ(at16->ramp, 480);
}

TEST(SpeakerGainCurveTest, OverlapsTakeTheSmallerGain) {
  const std::vector<SpeakerTurn> turns{{a, {0, 96000}}, {b, {48000, 144000}}};
  const auto curve = SpeakerGainCurve::make(turns, {{a, 6}}, 48000);  // b is not listed: 0 dB
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->levels, (std::vector<float>{6, 0}));
  EXPECT_EQ(curve->steps, (std::vector<SpeakerGainCurve::Step>{{48000, -6}}));
}

TEST(SpeakerGainCurveTest, ShortTurnsAndZeroGainsMakeNoCurve) {
  EXPECT_FALSE(SpeakerGainCurve::make({{a, {0, 14399}}}, {{a, 6}}, 48000));
  EXPECT_TRUE(SpeakerGainCurve::make({{a, {0, 14400}}}, {{a, 6}}, 48000));
  EXPECT_FALSE(SpeakerGainCurve::make({{a, {0, 96000}}, {b, {96000, 200000}}}, {{a, 0}, {b, 0}}, 48000));
  EXPECT_FALSE(SpeakerGainCurve::make({{a, {0, 96000}}}, {}, 48000));
  EXPECT_FALSE(SpeakerGainCurve::make({}, {{a, 6}}, 48000));
}

TEST(SpeakerGainCurveTest, SilenceBetweenTurnsOfOneSpeakerKeepsTheGain) {
  const std::vector<SpeakerTurn> turns{{a, {0, 48000}}, {a, {96000, 144000}}, {c, {144000, 200000}}};
  const auto curve = SpeakerGainCurve::make(turns, {{a, 6}, {c, 2}}, 48000);
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->steps, (std::vector<SpeakerGainCurve::Step>{{144000, -4}}));
  EXPECT_EQ(curve->values(70000, 1), std::vector<float>{6});
}

TEST(GainStageTest, BlockSizesDoNotChangeTheOutput) {
  const std::vector<SpeakerTurn> turns{{a, {0, 30000}}, {b, {40000, 100000}}, {a, {90000, 120000}}};
  const auto curve = SpeakerGainCurve::make(turns, {{a, 0}, {b, 9}}, 48000);
  std::vector<float> input(120000);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = float(i % 200) / 400.0f;
  const auto run = [&](std::size_t block) {
    GainStage stage(0.5f, curve);
    std::vector<float> out;
    for (std::size_t at = 0; at < input.size(); at += block) {
      const auto part = stage.process(std::span(input).subspan(at, std::min(block, input.size() - at)));
      out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_TRUE(stage.flush().empty());
    return out;
  };
  const auto big = run(32768);
  EXPECT_EQ(big, run(1000));
  EXPECT_FLOAT_EQ(big[100], input[100] * 0.5f);
  EXPECT_NEAR(big[60100], input[60100] * 0.5f * std::pow(10.0f, 9.0f / 20), 1e-6f);
}

TEST(GainStageTest, WithoutACurveOnlyTheOverallGainApplies) {
  GainStage stage(2.0f, std::nullopt);
  EXPECT_EQ(stage.process(std::vector<float>{0.1f, -0.25f}), (std::vector<float>{0.2f, -0.5f}));
  EXPECT_TRUE(stage.process({}).empty());
}
