#include "ChunkPlanner/ChunkPlannerSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::ChunkPlanner;
using tolva::TolvaCore::Json;

TEST(ChunkPlannerSettingsTest, StandardValuesResolveUnchanged) {
  const auto r = ChunkPlannerSettings::standard().resolved();
  EXPECT_EQ(r.targetTicks, 1'392'000);
  EXPECT_EQ(r.maximumTicks, 1'440'000);
  EXPECT_EQ(r.leadInTicks, 19'200);
  EXPECT_EQ(r.forcedOverlapTicks, 144'000);
  EXPECT_EQ(r.valleyHalfOverlapTicks, 48'000);
  EXPECT_EQ(r.valleyDepthDB, 10.0);
}

TEST(ChunkPlannerSettingsTest, ResolutionClampsOddValues) {
  struct Case {
    const char* name;
    void (*change)(ChunkPlannerSettings&);
    void (*check)(const ChunkPlannerSettings::Resolved&);
  };
  const Case cases[] = {
      {"target above maximum", [](auto& s) { s.targetTicks = 60'000; s.maximumTicks = 50'000; },
       [](const auto& r) { EXPECT_EQ(r.targetTicks, 50'000); EXPECT_EQ(r.maximumTicks, 50'000); }},
      {"zero target", [](auto& s) { s.targetTicks = 0; }, [](const auto& r) { EXPECT_EQ(r.targetTicks, 48'000); }},
      {"zero maximum", [](auto& s) { s.maximumTicks = 0; }, [](const auto& r) { EXPECT_EQ(r.maximumTicks, 48'000); }},
      {"zero skipped silence", [](auto& s) { s.skipSilenceTicks = 0; },
       [](const auto& r) { EXPECT_EQ(r.skipSilenceTicks, 1); EXPECT_EQ(r.leadInTicks, 0); EXPECT_EQ(r.tailTicks, 0); }},
      {"long lead-in", [](auto& s) { s.leadInTicks = 200'000; },
       [](const auto& r) { EXPECT_EQ(r.leadInTicks, 95'999); EXPECT_EQ(r.tailTicks, 0); }},
      {"long tail", [](auto& s) { s.tailTicks = 90'000; }, [](const auto& r) { EXPECT_EQ(r.tailTicks, 96'000 - 1 - 19'200); }},
      {"forced overlap above half the target", [](auto& s) { s.forcedOverlapTicks = 1'000'000; },
       [](const auto& r) { EXPECT_EQ(r.forcedOverlapTicks, 696'000); }},
      {"negative forced overlap", [](auto& s) { s.forcedOverlapTicks = -1; }, [](const auto& r) { EXPECT_EQ(r.forcedOverlapTicks, 0); }},
      {"huge valley overlap", [](auto& s) { s.valleyOverlapTicks = 2'000'000; },
       [](const auto& r) { EXPECT_EQ(r.valleyHalfOverlapTicks, 348'000); }},
      {"one-tick valley overlap", [](auto& s) { s.valleyOverlapTicks = 1; }, [](const auto& r) { EXPECT_EQ(r.valleyHalfOverlapTicks, 0); }},
      {"negative valley overlap", [](auto& s) { s.valleyOverlapTicks = -7; }, [](const auto& r) { EXPECT_EQ(r.valleyHalfOverlapTicks, 0); }},
      {"non-finite valley thresholds", [](auto& s) { s.valleyDepthDB = NAN; s.valleyProbability = INFINITY; },
       [](const auto& r) { EXPECT_EQ(r.valleyDepthDB, 10.0); EXPECT_EQ(r.valleyProbability, 0.5); }},
      {"odd valley thresholds pass", [](auto& s) { s.valleyDepthDB = -5; s.valleyProbability = 2; },
       [](const auto& r) { EXPECT_EQ(r.valleyDepthDB, -5.0); EXPECT_EQ(r.valleyProbability, 2.0); }},
      {"zero and negative minimums", [](auto& s) { s.minimumCutPauseTicks = 0; s.minimumChunkTicks = -1; s.shortChunkMergeGapTicks = -1; },
       [](const auto& r) { EXPECT_EQ(r.minimumCutPauseTicks, 1); EXPECT_EQ(r.minimumChunkTicks, 0); EXPECT_EQ(r.shortChunkMergeGapTicks, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto settings = ChunkPlannerSettings::standard();
    c.change(settings);
    c.check(settings.resolved());
  }
}

TEST(ChunkPlannerSettingsTest, JsonRequiresEveryKey) {
  const auto json = ChunkPlannerSettings::standard().toJson();
  EXPECT_EQ(json.size(), 14u);
  EXPECT_EQ(ChunkPlannerSettings::fromJson(json), ChunkPlannerSettings::standard());
  auto extra = json;
  extra["unknown"] = 1;
  EXPECT_EQ(ChunkPlannerSettings::fromJson(extra), ChunkPlannerSettings::standard());
  auto missing = json;
  missing.erase("tailTicks");
  EXPECT_THROW(ChunkPlannerSettings::fromJson(missing), tolva::TolvaCore::DecodingError);
  auto wrongKind = json;
  wrongKind["targetTicks"] = "29 s";
  EXPECT_THROW(ChunkPlannerSettings::fromJson(wrongKind), tolva::TolvaCore::DecodingError);
  EXPECT_EQ(json["valleyProbability"].dump(), "0.5");
}
