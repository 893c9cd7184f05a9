#include "ChunkPlanner/ChunkPlanner.hpp"
#include "PlanFixtures.hpp"

#include <gtest/gtest.h>

using namespace planfixtures;
using tolva::ChunkPlanner::ChunkPlannerSettings;
using tolva::ChunkPlanner::plan;
using tolva::TolvaCore::SampleRange;

namespace {

void expectChunks(const tolva::TolvaCore::ChunkPlan& result, const std::vector<ExpectedChunk>& expected) {
  ASSERT_EQ(result.chunks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& chunk = result.chunks[i];
    EXPECT_EQ(chunk.index, static_cast<std::int64_t>(i));
    EXPECT_EQ(chunk.startSample, t(expected[i].start)) << "chunk " << i;
    EXPECT_EQ(chunk.endSample, t(expected[i].end)) << "chunk " << i;
    EXPECT_EQ(chunk.boundary, expected[i].boundary) << "chunk " << i;
    EXPECT_EQ(chunk.overlapWithNext, t(expected[i].overlap)) << "chunk " << i;
  }
}

std::vector<std::pair<Ticks, Ticks>> skippedOf(const tolva::TolvaCore::ChunkPlan& result) {
  std::vector<std::pair<Ticks, Ticks>> skipped;
  for (const auto& s : result.skipped) skipped.push_back({s.startSample, s.endSample});
  return skipped;
}

}  // namespace

TEST(ChunkPlannerTest, NothingToRecognise) {
  const auto silent = plan(speechInput({}, 60), ChunkPlannerSettings::standard());
  EXPECT_TRUE(silent.chunks.empty());
  EXPECT_EQ(skippedOf(silent), (std::vector<std::pair<Ticks, Ticks>>{{0, t(60)}}));
  EXPECT_EQ(silent.plannerVersion, 2);
  for (double total : {0.0, -5.0}) {
    const auto empty = plan(speechInput({{1, 2}}, total), ChunkPlannerSettings::standard());
    EXPECT_TRUE(empty.chunks.empty());
    EXPECT_TRUE(empty.skipped.empty());
    EXPECT_EQ(empty.totalTicks, 0);
  }
}

TEST(ChunkPlannerTest, WorkedExamples) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> speech;
    std::vector<std::pair<double, double>> crosstalk;
    double total;
    std::vector<ExpectedChunk> chunks;
    std::vector<std::pair<double, double>> skipped;
  };
  using B = BoundaryKind;
  std::vector<std::pair<double, double>> utterances;
  for (double start = 0; start <= 65; start += 5) utterances.push_back({start, start + 4.5});
  const Case cases[] = {
      {"short speech", {{10, 12}}, {}, 60, {{9.6, 12, B::end}}, {{0, 9.6}, {12, 60}}},
      {"whole short track", {{1, 10}}, {}, 11, {{0, 11, B::end}}, {}},
      {"uninterrupted speech", {{0, 60}}, {}, 60,
       {{0, 29, B::forcedOverlap, 3}, {26, 55, B::forcedOverlap, 3}, {52, 60, B::end}}, {}},
      {"forced cut away from crosstalk", {{0, 60}}, {{28.9, 29.1}}, 60,
       {{0, 28.85, B::forcedOverlap, 3}, {25.85, 54.85, B::forcedOverlap, 3}, {51.85, 60, B::end}}, {}},
      {"utterances with pauses", utterances, {}, 70,
       {{0, 24.75, B::pause}, {24.75, 49.75, B::pause}, {49.75, 70, B::end}}, {}},
      {"short island merges back", {{0, 20}, {23, 23.5}}, {}, 24, {{0, 24, B::end}}, {}},
      {"short middle merges with the earlier", {{0, 20}, {23, 23.5}, {26.5, 40}}, {}, 40,
       {{0, 23.5, B::end}, {26.1, 40, B::end}}, {{23.5, 26.1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto input = speechInput(c.speech, c.total);
    for (const auto& [start, end] : c.crosstalk) input.overlaps.push_back(SampleRange(t(start), t(end)));
    const auto result = plan(input, ChunkPlannerSettings::standard());
    expectChunks(result, c.chunks);
    std::vector<std::pair<Ticks, Ticks>> skipped;
    for (const auto& [start, end] : c.skipped) skipped.push_back({t(start), t(end)});
    EXPECT_EQ(skippedOf(result), skipped);
  }
}

TEST(ChunkPlannerTest, MarginsCountFromTheActivityInsideEachChunk) {
  const auto shortSpeech = plan(speechInput({{10, 12}}, 60), ChunkPlannerSettings::standard());
  EXPECT_EQ(shortSpeech.chunks[0].leadingPadding, t(0.4));
  EXPECT_EQ(shortSpeech.chunks[0].trailingPadding, 0);

  const auto wholeTrack = plan(speechInput({{1, 10}}, 11), ChunkPlannerSettings::standard());
  EXPECT_EQ(wholeTrack.chunks[0].leadingPadding, t(1));
  EXPECT_EQ(wholeTrack.chunks[0].trailingPadding, t(1));

  std::vector<std::pair<double, double>> utterances;
  for (double start = 0; start <= 65; start += 5) utterances.push_back({start, start + 4.5});
  const auto paused = plan(speechInput(utterances, 70), ChunkPlannerSettings::standard());
  EXPECT_EQ(paused.chunks[0].trailingPadding, t(0.25));
  EXPECT_EQ(paused.chunks[1].leadingPadding, t(0.25));
  EXPECT_EQ(paused.chunks[2].trailingPadding, t(0.5));

  const auto merged = plan(speechInput({{0, 20}, {23, 23.5}}, 24), ChunkPlannerSettings::standard());
  EXPECT_EQ(merged.chunks[0].trailingPadding, t(0.5));
}

TEST(ChunkPlannerTest, ThresholdsAreExact) {
  const auto& standard = ChunkPlannerSettings::standard();
  // Islands split at a gap of exactly the skipped silence, not one tick shorter.
  auto twoIslands = speechInput({{10, 12}}, 60);
  twoIslands.speech.push_back({SampleRange(t(12) + standard.skipSilenceTicks, t(16)), 0.9f});
  EXPECT_EQ(plan(twoIslands, standard).chunks.size(), 2u);
  auto oneIsland = speechInput({{10, 12}}, 60);
  oneIsland.speech.push_back({SampleRange(t(12) + standard.skipSilenceTicks - 1, t(16)), 0.9f});
  EXPECT_EQ(plan(oneIsland, standard).chunks.size(), 1u);

  // An island exactly as long as the maximum stays whole; one tick more is cut.
  for (Ticks extra : {0, 1}) {
    tolva::ChunkPlanner::ChunkPlannerInput input;
    input.speech.push_back({SampleRange(t(10), t(10) + standard.maximumTicks - standard.leadInTicks + extra), 0.9f});
    input.totalTicks = t(100);
    EXPECT_EQ(plan(input, standard).chunks.size(), extra == 0 ? 1u : 2u) << extra;
  }
}

TEST(ChunkPlannerTest, EnergyValleysCutInsideSpeech) {
  auto input = speechInput({{0, 60}}, 60);
  input.features.hopTicks = 480;
  input.features.energyDB.assign(6000, -30.0f);
  input.features.speechProbability.assign(6000, 0.9f);
  for (int frame = 2485; frame <= 2515; ++frame) input.features.energyDB[frame] = -60.0f;
  const std::vector<ExpectedChunk> expected = {{0, 25.935, BoundaryKind::energyValley, 2},
                                               {23.935, 52.935, BoundaryKind::forcedOverlap, 3},
                                               {49.935, 60, BoundaryKind::end}};
  expectChunks(plan(input, ChunkPlannerSettings::standard()), expected);

  // The same valley found by its low speech probability instead of its energy.
  input.features.energyDB.assign(6000, -30.0f);
  for (int frame = 2485; frame <= 2515; ++frame) input.features.speechProbability[frame] = 0.1f;
  expectChunks(plan(input, ChunkPlannerSettings::standard()), expected);

  // Unusable features leave only forced cuts.
  input.features.hopTicks = 0;
  EXPECT_EQ(plan(input, ChunkPlannerSettings::standard()).chunks[0].boundary, BoundaryKind::forcedOverlap);
}

TEST(ChunkPlannerTest, ASingleDraftIsNeverMerged) {
  const auto result = plan(speechInput({{30, 30.2}}, 60), ChunkPlannerSettings::standard());
  ASSERT_EQ(result.chunks.size(), 1u);
  EXPECT_EQ(result.chunks[0].startSample, t(29.6));
}

TEST(ChunkPlannerTest, TurnsAndCrosstalkCountAsActivity) {
  tolva::ChunkPlanner::ChunkPlannerInput input;
  input.turns.push_back({{1}, SampleRange(t(10), t(12))});
  input.overlaps.push_back(SampleRange(t(30), t(32)));
  input.totalTicks = t(60);
  const auto result = plan(input, ChunkPlannerSettings::standard());
  ASSERT_EQ(result.chunks.size(), 2u);
  EXPECT_EQ(result.chunks[0].startSample, t(9.6));
  EXPECT_EQ(result.chunks[1].startSample, t(29.6));
}
