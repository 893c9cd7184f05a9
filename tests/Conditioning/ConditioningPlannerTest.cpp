#include "Conditioning/ConditioningPlanner.hpp"

#include <gtest/gtest.h>

using namespace tolva::Conditioning;
using namespace tolva::TolvaCore;

namespace {

TriageReport report(double loudness, double noise, double peak, bool transient = false) {
  TriageReport r;
  r.measurements.integratedLoudnessLUFS = loudness;
  r.measurements.noiseFloorDB = noise;
  r.measurements.truePeakDBTP = peak;
  r.measurements.hasIsolatedTransient = transient;
  return r;
}

}  // namespace

TEST(ConditioningPlannerTest, OverallGainAimsAtTheTargetWithinHeadroom) {
  struct Case {
    double loudness, noise, peak;
    bool transient;
    double gain;
  };
  const Case cases[] = {
      {-30, -70, -10, false, 7},      // target
      {-30, -55, -10, false, 5},      // noise headroom
      {-30, -80, -4, false, 2.5},     // peak headroom
      {-30, -80, -4, true, 7},        // a click does not hold the boost back
      {-18, -20, 0, false, -5},       // cuts apply in full
      {-18, -90, -40, true, -5},
      {-70, -90, -40, false, 0},      // silence
      {-90, -90, -40, false, 0},
      {-69.9, -90, -40, false, 38.5},
      {-30, -70, -0.5, false, 0},     // no peak headroom
      {-30, -70, -0.5, true, 7},
      {-30, -40, -10, false, 0},      // noise already above its ceiling
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ConditioningPlanner::overallGain(report(c.loudness, c.noise, c.peak, c.transient)), c.gain, 1e-9)
        << c.loudness << " LUFS, noise " << c.noise << ", peak " << c.peak << ", transient " << c.transient;
  }
}

TEST(ConditioningPlannerTest, HumNotchesFollowTheMains) {
  struct Case {
    bool flagged;
    std::optional<double> hum;
    std::vector<double> notches;
  };
  const Case cases[] = {
      {true, 120, {60, 120, 180}}, {true, 180, {60, 120, 180}}, {true, 60, {60, 120, 180}},
      {true, 100, {50, 100, 150}}, {true, 150, {50, 100, 150}}, {true, 50, {50, 100, 150}},
      {true, 0, {}},               {true, std::nullopt, {}},    {false, 120, {}},
  };
  for (const auto& c : cases) {
    auto r = report(-30, -70, -10);
    r.measurements.humFrequencyHz = c.hum;
    if (c.flagged) r.flags.insert(TriageFlag::mainsHum);
    EXPECT_EQ(ConditioningPlanner::notchFrequencies(r), c.notches) << c.hum.value_or(-1);
  }
}

TEST(ConditioningPlannerTest, QuieterSpeakersAreLiftedWithinTheCap) {
  auto r = report(-26, -60, -10);
  r.flags.insert(TriageFlag::speakerLevelDifference);
  r.speakerLevels = {{SpeakerID{1}, -20, 30, 0.5}, {SpeakerID{2}, -32, 18, 0.3}, {SpeakerID{3}, -45, 5, 0.2}};
  const std::map<SpeakerID, double> expected{{SpeakerID{1}, 0}, {SpeakerID{2}, 7}, {SpeakerID{3}, 7}};
  EXPECT_EQ(ConditioningPlanner::speakerGains(r, 3), expected);

  // A cap below zero lifts nobody; the loudest is the first of equals.
  r.speakerLevels = {{SpeakerID{4}, -20, 8, 0.5}, {SpeakerID{5}, -20, 40, 0.5}, {SpeakerID{6}, -30, 30, 0}};
  const std::map<SpeakerID, double> none{{SpeakerID{4}, 0}, {SpeakerID{5}, 0}, {SpeakerID{6}, 0}};
  EXPECT_EQ(ConditioningPlanner::speakerGains(r, 3), none);

  // A speaker listed twice keeps its later entry.
  r.speakerLevels = {{SpeakerID{1}, -20, 40, 0.5}, {SpeakerID{2}, -22, 30, 0.3}, {SpeakerID{2}, -25, 30, 0.2}};
  EXPECT_EQ(ConditioningPlanner::speakerGains(r, 0).at(SpeakerID{2}), 5);
}

TEST(ConditioningPlannerTest, SpeakerGainsNeedTheFlagAndTwoSpeakers) {
  auto r = report(-26, -60, -10);
  r.speakerLevels = {{SpeakerID{1}, -20, 30, 0.5}, {SpeakerID{2}, -32, 18, 0.5}};
  EXPECT_TRUE(ConditioningPlanner::speakerGains(r, 3).empty());
  r.flags.insert(TriageFlag::speakerLevelDifference);
  r.speakerLevels.pop_back();
  EXPECT_TRUE(ConditioningPlanner::speakerGains(r, 3).empty());
}

TEST(ConditioningPlannerTest, EveryPlanFiltersAndLimits) {
  auto r = report(-30, -70, -10);
  r.flags.insert(TriageFlag::mainsHum);
  r.measurements.humFrequencyHz = 100;
  const auto plan = ConditioningPlanner::plan(r);
  EXPECT_TRUE(plan.removeDC);
  EXPECT_EQ(plan.highPassHz, 70.0);
  EXPECT_EQ(plan.notchFrequenciesHz, (std::vector<double>{50, 100, 150}));
  EXPECT_EQ(plan.gainDB, 7);
  EXPECT_TRUE(plan.speakerGainDB.empty());
  EXPECT_EQ(plan.limiterCeilingDBTP, -1.5);
}
