#include "TolvaCore/ConditioningPlan.hpp"

#include <gtest/gtest.h>

using namespace tolva::TolvaCore;

TEST(ConditioningPlanTest, JsonForm) {
  const ConditioningPlan plan{true, 80.0, {50.0, 100.0}, 6.5, {{SpeakerID{0}, 1.5}, {SpeakerID{3}, -2.0}}, -1.0};
  EXPECT_EQ(dumpCompact(plan.toJson()),
            R"({"gainDB":6.5,"highPassHz":80.0,"limiterCeilingDBTP":-1.0,"notchFrequenciesHz":[50.0,100.0],)"
            R"("removeDC":true,"speakerGainDB":[0,1.5,3,-2.0]})");
  EXPECT_EQ(ConditioningPlan::fromJson(plan.toJson()), plan);
}

TEST(ConditioningPlanTest, WithoutFilterOrSpeakerGains) {
  const ConditioningPlan plan{false, std::nullopt, {}, 0.0, {}, -1.5};
  EXPECT_EQ(dumpCompact(plan.toJson()),
            R"({"gainDB":0.0,"limiterCeilingDBTP":-1.5,"notchFrequenciesHz":[],"removeDC":false,"speakerGainDB":[]})");
  EXPECT_EQ(ConditioningPlan::fromJson(plan.toJson()), plan);
}

TEST(ConditioningPlanTest, ReadingSpeakerGains) {
  Json json = ConditioningPlan{false, std::nullopt, {}, 0.0, {}, -1.5}.toJson();
  json["speakerGainDB"] = parseJson("[2,1.0,2,4.0]");
  EXPECT_EQ(ConditioningPlan::fromJson(json).speakerGainDB, (std::map<SpeakerID, double>{{SpeakerID{2}, 4.0}}));
  for (const char* bad : {"[2,1.0,3]", R"({"2":1.0})", R"(["2",1.0])", "[2,\"loud\"]"}) {
    json["speakerGainDB"] = parseJson(bad);
    EXPECT_THROW(ConditioningPlan::fromJson(json), DecodingError) << bad;
  }
  json.erase("speakerGainDB");
  EXPECT_THROW(ConditioningPlan::fromJson(json), DecodingError);
}
