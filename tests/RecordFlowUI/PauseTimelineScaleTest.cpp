#include "RecordFlowUI/PauseTimelineScale.hpp"

#include <gtest/gtest.h>

using tolva::RecordFlowUI::PauseTimelineScale;
using tolva::RecordingControl::RecordingPause;
using Mark = PauseTimelineScale::Mark;

TEST(PauseTimelineScaleTest, TotalIsElapsedOrFurthestGapEndAtLeastOneSecond) {
  EXPECT_DOUBLE_EQ(PauseTimelineScale::totalSeconds({}, 0.4), 1);
  EXPECT_DOUBLE_EQ(PauseTimelineScale::totalSeconds({}, 90), 90);
  EXPECT_DOUBLE_EQ(PauseTimelineScale::totalSeconds({{80, 30, false}}, 90), 110);
  EXPECT_DOUBLE_EQ(PauseTimelineScale::totalSeconds({{10, 5, false}}, 90), 90);
}

TEST(PauseTimelineScaleTest, MarksStayVisibleAndInsideTheBar) {
  // Two seconds of a two-hour recording on 300 points: the 3-point minimum.
  EXPECT_EQ(PauseTimelineScale::mark({3600, 2, false}, 300, 7200), (Mark{150, 3}));
  // A zero-length gap at the end of the scale sits 3 points inside.
  EXPECT_EQ(PauseTimelineScale::mark({100, 0, false}, 300, 100), (Mark{297, 3}));
  // The furthest gap sets the scale and ends at the right edge.
  const RecordingPause late{80, 40, false};
  const double total = PauseTimelineScale::totalSeconds({late}, 90);
  const auto mark = PauseTimelineScale::mark(late, 240, total);
  EXPECT_DOUBLE_EQ(mark.x + mark.width, 240);
}

TEST(PauseTimelineScaleTest, SummaryUsesTheLastGapCutToWholeSeconds) {
  EXPECT_EQ(PauseTimelineScale::summary({}), std::nullopt);
  EXPECT_EQ(PauseTimelineScale::summary({{10, 75, false}}), "One gap of 1:15 is marked.");
  EXPECT_EQ(PauseTimelineScale::summary({{10, 59.9, false}}), "One gap of 0:59 is marked.");
  EXPECT_EQ(PauseTimelineScale::summary({{1, 900, false}, {2, 5, true}, {3, 3725, false}}),
            "3 gaps are marked; the last was 1:02:05.");
}
