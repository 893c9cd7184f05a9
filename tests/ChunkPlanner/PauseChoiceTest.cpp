#include "ChunkPlanner/Pauses.hpp"
#include "PlanFixtures.hpp"

#include <gtest/gtest.h>

using namespace tolva::ChunkPlanner;
using planfixtures::t;

namespace {
Pause pause(double start, double end, int tier = 1, bool touches = false) {
  return {{t(start), t(end)}, tier, {t(start), t(end)}, touches};
}
}  // namespace

TEST(PauseChoiceTest, PrefersEligibleTierOneThenLongestThenLater) {
  struct Case { const char* name; std::vector<Pause> pauses; double expected; };
  const Case cases[] = {
      {"tier 2 only when no tier 1 is eligible", {pause(20, 21, 2), pause(22, 22.4, 1)}, 22.2},
      {"tier 2 when tier 1 lies before the minimum", {pause(5, 6, 1), pause(22, 22.4, 2)}, 22.2},
      {"longest wins", {pause(20, 21), pause(24, 24.4)}, 20.5},
      {"later wins among equals", {pause(20, 20.4), pause(24, 24.4)}, 24.2},
      {"last of the window when none is eligible", {pause(5, 6), pause(8, 8.4)}, 8.2},
      {"calm pause nearest to a crosstalk one", {pause(20, 21, 1, true), pause(16, 16.4), pause(24, 24.4)}, 24.2},
      {"all touching crosstalk keep the choice", {pause(20, 21, 1, true), pause(24, 24.4, 1, true)}, 20.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(choosePause(c.pauses, 0, t(29), t(19)), t(c.expected));
  }
  EXPECT_EQ(choosePause({pause(30, 31)}, 0, t(29), t(19)), std::nullopt);
  // A cut point never passes the limit.
  EXPECT_EQ(choosePause({pause(28, 31)}, 0, t(29), t(19)), t(29));
}

TEST(PauseChoiceTest, ClearPiecesKeepTheGuardFromCrosstalk) {
  const TickRanges crosstalk = {{t(10), t(11)}, {t(12), t(13)}};
  const auto pieces = clearPieces({t(9), t(14)}, crosstalk, t(0.1));
  EXPECT_EQ(pieces, (TickRanges{{t(9), t(9.9)}, {t(11.1), t(11.9)}, {t(13.1), t(14)}}));
  EXPECT_TRUE(clearPieces({t(10), t(11)}, crosstalk, t(0.1)).empty());
}

TEST(PauseChoiceTest, TierTwoGapsAreThoseNoTierOneGapExplains) {
  const auto settings = ChunkPlannerSettings::standard().resolved();
  const TickRanges activity = {{t(0), t(10)}, {t(11), t(20)}};
  const TickRanges speech = {{t(0), t(4)}, {t(5), t(10)}, {t(11), t(20)}};
  const auto found = pauses(activity, speech, {}, settings);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].range, (TickRange{t(4), t(5)}));
  EXPECT_EQ(found[0].tier, 2);
  EXPECT_EQ(found[1].range, (TickRange{t(10), t(11)}));
  EXPECT_EQ(found[1].tier, 1);

  // A gap of exactly the minimum counts; one tick shorter does not.
  const TickRanges edge = {{0, t(1)}, {t(1) + settings.minimumCutPauseTicks, t(3)}, {t(3) + settings.minimumCutPauseTicks - 1, t(5)}};
  EXPECT_EQ(pauses(edge, {}, {}, settings).size(), 1u);
}
