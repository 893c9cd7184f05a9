#include "ChunkPlanner/ChunkPlanner.hpp"
#include "PlanFixtures.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace planfixtures;
using tolva::ChunkPlanner::ChunkPlannerSettings;
using tolva::TolvaCore::SampleRange;

// Random speech patterns: every plan keeps its promises, whatever the input.
TEST(ChunkPlannerPropertyTest, ChunksAreBoundedCoverAllSpeechAndAdvance) {
  std::mt19937_64 random(20261213);
  const auto& settings = ChunkPlannerSettings::standard();
  for (int trial = 0; trial < 300; ++trial) {
    tolva::ChunkPlanner::ChunkPlannerInput input;
    input.totalTicks = std::uniform_int_distribution<Ticks>(0, t(600))(random);
    const int regions = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < regions; ++i) {
      const Ticks start = std::uniform_int_distribution<Ticks>(-t(5), input.totalTicks + t(5))(random);
      const Ticks length = std::uniform_int_distribution<Ticks>(0, t(trial % 3 == 0 ? 90 : 8))(random);
      input.speech.push_back({SampleRange(start, start + length), 0.8f});
    }
    for (int i = 0; i < regions / 4; ++i) {
      const Ticks start = std::uniform_int_distribution<Ticks>(0, input.totalTicks + 1)(random);
      input.overlaps.push_back(SampleRange(start, start + std::uniform_int_distribution<Ticks>(0, t(2))(random)));
    }
    if (trial % 2 == 0) {
      input.features.hopTicks = 960;
      std::uniform_real_distribution<float> energy(-70, -20);
      for (Ticks k = 0; k < input.totalTicks / 960 + 1; ++k) input.features.energyDB.push_back(energy(random));
    }
    const auto result = tolva::ChunkPlanner::plan(input, settings);
    SCOPED_TRACE(trial);
    Ticks previousStart = -1;
    for (const auto& chunk : result.chunks) {
      ASSERT_LT(chunk.startSample, chunk.endSample);
      ASSERT_LE(chunk.endSample - chunk.startSample, settings.maximumTicks);
      ASSERT_GT(chunk.startSample, previousStart);
      previousStart = chunk.startSample;
      for (const auto& skipped : result.skipped)
        ASSERT_FALSE(skipped.startSample <= chunk.startSample && chunk.startSample < skipped.endSample);
    }
    for (const auto& region : input.speech) {
      const Ticks from = std::max<Ticks>(region.range.start, 0);
      const Ticks to = std::min(region.range.end, result.totalTicks);
      for (Ticks tick = from; tick < to; tick += t(0.25)) {
        bool covered = false;
        for (const auto& chunk : result.chunks) covered |= chunk.startSample <= tick && tick < chunk.endSample;
        ASSERT_TRUE(covered) << "speech at tick " << tick << " is in no chunk";
      }
    }
  }
}
