#include "TolvaUI/Motion.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tolva::TolvaUI;

TEST(MotionTest, SpringsHaveTheirResponseAndDamping) {
  struct Case { Spring spring; double response, damping; };
  const Case cases[] = {{Motion::quick, 0.22, 0.85}, {Motion::standard, 0.42, 1.0}, {Motion::gentle, 0.55, 1.0},
                        {Motion::heroArrival, 0.5, 0.88}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.spring.response, c.response);
    EXPECT_EQ(c.spring.dampingFraction, c.damping);
    EXPECT_EQ(c.spring.blendDuration, 0);
  }
  EXPECT_EQ(Motion::arrivalStep, 0.07);
  EXPECT_EQ(Motion::pressedScale, 0.97);
}

TEST(MotionTest, UnderdampedSpringOvershootsAndCriticalOnesDoNot) {
  const auto peak = [](Spring spring) {
    double highest = 0;
    for (double t = 0; t < 3; t += 0.001) highest = std::max(highest, spring.position(t));
    return highest;
  };
  EXPECT_GT(peak(Motion::quick), 1.001);
  EXPECT_LE(peak(Motion::standard), 1.0);
  EXPECT_LE(peak(Motion::gentle), 1.0);
  for (const auto spring : {Motion::quick, Motion::standard, Motion::gentle}) {
    EXPECT_EQ(spring.position(0), 0);
    const double settle = spring.settlingTime();
    EXPECT_NEAR(spring.position(settle), 1, 0.001);
    // A slower spring takes longer to settle, and every one settles within a second.
    EXPECT_GT(settle, spring.response * 0.5);
    EXPECT_LT(settle, 1.0);
  }
  EXPECT_LT(Motion::standard.settlingTime(), Motion::gentle.settlingTime());
}

TEST(MotionTest, ArrivalWaitsOneStepPerOrder) {
  EXPECT_EQ(Motion::arrivalDelay(0), 0);
  EXPECT_NEAR(Motion::arrivalDelay(5), 0.35, 1e-12);
  EXPECT_EQ(Motion::arrivalDelay(-2), 0);
}

TEST(MotionTest, ArrivalPoseFollowsBothMotionSettings) {
  struct Case { bool arrived; MotionSettings settings; ArrivalPose pose; };
  const Case cases[] = {
      {false, {false, false}, {0, 14}},  // waits below its place, hidden
      {true, {false, false}, {1, 0}},
      {false, {true, false}, {0, 0}},    // reduce motion: fades in on the spot
      {true, {true, false}, {1, 0}},
      {false, {false, true}, {1, 0}},    // stilled: final state from the start
      {false, {true, true}, {1, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(arrivalPose(c.arrived, c.settings, 14), c.pose)
        << c.arrived << c.settings.reduceMotion << c.settings.drawsWithoutMotion;
}

TEST(MotionTest, LargeSymbolBreathesOnlyWhileWorkingAndMotionIsAllowed) {
  struct Case { HeroActivity activity; bool arrived; MotionSettings settings; HeroSymbolLook look; };
  const Case cases[] = {
      {HeroActivity::none, false, {}, {0, 0.82, false, false, false}},
      {HeroActivity::none, true, {}, {1, 1, false, false, false}},
      {HeroActivity::working, true, {}, {1, 1, true, false, false}},
      {HeroActivity::working, true, {true, false}, {1, 1, false, false, false}},
      {HeroActivity::working, false, {true, false}, {0, 1, false, false, false}},  // fades in at full size
      {HeroActivity::working, false, {false, true}, {1, 1, false, false, false}},
      {HeroActivity::achieved, false, {}, {0, 0.82, false, true, false}},
      {HeroActivity::achieved, true, {}, {1, 1, false, true, true}},  // the trigger turning true bounces once
  };
  for (const auto& c : cases)
    EXPECT_EQ(heroSymbolLook(c.activity, c.arrived, c.settings), c.look) << static_cast<int>(c.activity) << c.arrived;
}

TEST(MotionTest, ChangesAnimateOnlyWhenNothingAsksForStillness) {
  EXPECT_TRUE(animatesChanges({false, false}));
  EXPECT_FALSE(animatesChanges({true, false}));
  EXPECT_FALSE(animatesChanges({false, true}));
}
