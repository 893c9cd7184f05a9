#include "TolvaCore/ChunkPlan.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tolva::TolvaCore;

TEST(ChunkPlanTest, ChunkDurationAndRange) {
  const Chunk tenSeconds{0, 0, 480000, 0, 0, BoundaryKind::pause, 0};
  EXPECT_EQ(tenSeconds.durationSeconds(), 10.0);
  const Chunk empty{1, 500, 500, 0, 0, BoundaryKind::end, 0};
  EXPECT_EQ(empty.durationSeconds(), 0.0);
  EXPECT_TRUE(empty.range().isEmpty());
  const Chunk inverted{2, 500, 400, 0, 0, BoundaryKind::end, 0};
  EXPECT_THROW(inverted.range(), std::logic_error);
  EXPECT_THROW(inverted.durationSeconds(), std::logic_error);
  EXPECT_THROW((SkippedSilence{9, 3}.range()), std::logic_error);
  EXPECT_EQ((SkippedSilence{3, 9}.range()), SampleRange(3, 9));
}

TEST(ChunkPlanTest, ChunkJsonForm) {
  const Chunk chunk{3, 96000, 1536000, 4800, 2400, BoundaryKind::forcedOverlap, 48000};
  EXPECT_EQ(dumpCompact(chunk.toJson()),
            R"({"boundary":"forcedOverlap","endSample":1536000,"index":3,"leadingPadding":4800,)"
            R"("overlapWithNext":48000,"startSample":96000,"trailingPadding":2400})");
  EXPECT_EQ(Chunk::fromJson(chunk.toJson()), chunk);
}

TEST(ChunkPlanTest, BoundaryTextsMatchExactly) {
  EXPECT_EQ(fromRawValue<BoundaryKind>("energyValley"), BoundaryKind::energyValley);
  for (const char* bad : {"Pause", "energy_valley", "forced_overlap", "END", ""}) {
    EXPECT_FALSE(fromRawValue<BoundaryKind>(bad)) << bad;
    Json json = Chunk{}.toJson();
    json["boundary"] = bad;
    EXPECT_THROW(Chunk::fromJson(json), DecodingError) << bad;
  }
}

TEST(ChunkPlanTest, PlanJsonRoundTrips) {
  const ChunkPlan silentOnly{{}, {{0, 48000}}, 48000, 2};
  EXPECT_EQ(dumpCompact(silentOnly.toJson()),
            R"({"chunks":[],"plannerVersion":2,"skipped":[{"endSample":48000,"startSample":0}],"totalTicks":48000})");
  EXPECT_EQ(ChunkPlan::fromJson(silentOnly.toJson()), silentOnly);

  // Reading keeps what it finds, however odd: an inverted chunk, a gap in the indexes.
  const ChunkPlan odd{{{0, 10, 5, 0, 0, BoundaryKind::end, 0}, {4, 0, 1, 0, 0, BoundaryKind::pause, 0}},
                      {{5, 9}, {7, 8}}, 10, 1};
  EXPECT_EQ(ChunkPlan::fromJson(parseJson(dumpCompact(odd.toJson()))), odd);
}

TEST(ChunkPlanTest, PlansDifferingInVersionAreUnequal) {
  ChunkPlan a{{}, {}, 10, 1};
  ChunkPlan b = a;
  b.plannerVersion = 2;
  EXPECT_NE(a, b);
}

TEST(ChunkPlanTest, MissingOrMalformedKeysFail) {
  const Json plan = ChunkPlan{{Chunk{}}, {{0, 1}}, 1, 2}.toJson();
  for (const char* key : {"chunks", "skipped", "totalTicks", "plannerVersion"}) {
    Json missing = plan;
    missing.erase(key);
    EXPECT_THROW(ChunkPlan::fromJson(missing), DecodingError) << key;
  }
  Json chunkWithoutOverlap = plan;
  chunkWithoutOverlap["chunks"][0].erase("overlapWithNext");
  EXPECT_THROW(ChunkPlan::fromJson(chunkWithoutOverlap), DecodingError);
  Json fractional = plan;
  fractional["skipped"][0]["endSample"] = 1.5;
  EXPECT_THROW(ChunkPlan::fromJson(fractional), DecodingError);
}
