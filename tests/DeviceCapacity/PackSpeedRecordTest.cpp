#include "DeviceCapacity/PackSpeedRecord.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::DeviceCapacity;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::Json;

namespace {

// Timings whose estimate is `minutes` per hour (no separation measured).
double windowSecondsFor(double minutes) { return minutes * 60 / 1.1 / 1.15 / 193; }

PackSpeedRecord withFigures(std::vector<double> figures, std::string build = "14.2 · app 7",
                            std::optional<std::string> model = "model-a") {
  PackSpeedRecord record;
  record.record(1.0, 0.01, 3.0, Date{100}, build, model);
  for (double figure : figures) record.addRealFigure(figure);
  return record;
}

}  // namespace

TEST(PackSpeedRecordTest, KeepsTheLastThreePositiveFigures) {
  PackSpeedRecord record;
  for (double figure : {10.0, 11.0, 12.0, 13.0}) record.addRealFigure(figure);
  EXPECT_EQ(record.realFigures, (std::vector<double>{11, 12, 13}));
  for (double ignored : {0.0, -5.0, double(NAN), double(INFINITY)}) record.addRealFigure(ignored);
  EXPECT_EQ(record.realFigures, (std::vector<double>{11, 12, 13}));
  EXPECT_DOUBLE_EQ(*record.meanRealFigure(), 12);
}

TEST(PackSpeedRecordTest, SpeedPrefersMeasuredFiguresOverTheCheck) {
  EXPECT_EQ(PackSpeedRecord{}.speed(), std::nullopt);
  auto record = withFigures({});
  ASSERT_TRUE(record.speed());
  EXPECT_FALSE(record.speed()->isMeasured);
  EXPECT_DOUBLE_EQ(record.speed()->minutesPerHour, *record.checkMinutesPerHour());
  record.addRealFigure(30);
  EXPECT_EQ(record.speed(), (PackSpeed{30, true}));
}

TEST(PackSpeedRecordTest, ACheckThatContradictsTooSlowFiguresDropsThem) {
  auto record = withFigures({70, 70});
  record.record(windowSecondsFor(50), 0, std::nullopt, Date{200}, "14.2 · app 7", "model-a");
  EXPECT_TRUE(record.realFigures.empty());
  ASSERT_TRUE(record.speed());
  EXPECT_NEAR(record.speed()->minutesPerHour, 50, 1e-9);
  EXPECT_FALSE(record.speed()->isMeasured);

  auto agreeing = withFigures({70, 70});
  agreeing.record(windowSecondsFor(65), 0, std::nullopt, Date{200}, "14.2 · app 7", "model-a");
  EXPECT_EQ(agreeing.speed(), (PackSpeed{70, true}));
}

TEST(PackSpeedRecordTest, ANewBuildOrModelDropsTheFiguresAMissingModelDoesNot) {
  auto newBuild = withFigures({12});
  newBuild.record(1.0, 0.01, 3.0, Date{200}, "14.3 · app 7", "model-a");
  EXPECT_TRUE(newBuild.realFigures.empty());

  auto newModel = withFigures({12});
  newModel.record(1.0, 0.01, 3.0, Date{200}, "14.2 · app 7", "model-b");
  EXPECT_TRUE(newModel.realFigures.empty());
  EXPECT_EQ(newModel.modelID, "model-b");

  auto noModel = withFigures({12});
  noModel.record(2.0, 0.01, std::nullopt, Date{300}, "14.2 · app 7", std::nullopt);
  EXPECT_EQ(noModel.realFigures, std::vector<double>{12});
  EXPECT_EQ(noModel.modelID, "model-a");
  EXPECT_EQ(noModel.check, (SpeedCheck{2.0, 0.01, std::nullopt}));
  EXPECT_EQ(noModel.checkedAt, Date{300});
}

TEST(PackSpeedRecordTest, NeedsACheckWithoutOneOrAfterAChange) {
  EXPECT_TRUE(PackSpeedRecord{}.needsCheck("b", "m"));
  const auto record = withFigures({}, "b", "m");
  EXPECT_FALSE(record.needsCheck("b", "m"));
  EXPECT_TRUE(record.needsCheck("b2", "m"));
  EXPECT_TRUE(record.needsCheck("b", "m2"));
  EXPECT_TRUE(record.needsCheck("b", std::nullopt));
  const auto withoutModel = withFigures({}, "b", std::nullopt);
  EXPECT_FALSE(withoutModel.needsCheck("b", "anything"));
}

TEST(PackSpeedRecordTest, JsonRoundTripsAndRequiresRealFigures) {
  auto record = withFigures({12.5, 13});
  record.automaticRecheck = "14.2 · app 7|model-a";
  const Json json = record.toJson();
  EXPECT_EQ(json["checkedAt"], 100);
  EXPECT_EQ(PackSpeedRecord::fromJson(json), record);

  const Json empty = PackSpeedRecord{}.toJson();
  EXPECT_EQ(empty, Json::parse(R"({"realFigures":[]})"));
  EXPECT_EQ(PackSpeedRecord::fromJson(empty), PackSpeedRecord{});
  EXPECT_THROW(PackSpeedRecord::fromJson(Json::parse(R"({"systemBuild":"b"})")), tolva::TolvaCore::DecodingError);
}
