#include "ScreenTest/Screen.hpp"
#include "SettingsUI/Support/ProgressBarLook.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <cmath>

namespace tolva::SettingsUI {
namespace {

TEST(ProgressBarLook, SegmentAndSpokenValueByFraction) {
  struct Case {
    std::optional<double> fraction;
    bool still;
    double seconds;
    BarSegment segment;
    std::string spoken;
  };
  for (const auto& c : {
           Case{-0.2, false, 0, {0, 0}, "0%"},
           Case{1.7, false, 0, {0, 1}, "100%"},
           Case{0.424, false, 0, {0, 0.424}, "42%"},
           Case{NAN, false, 0, {0, 0}, "0%"},
           Case{std::nullopt, true, 5.1, {0.35, 0.3}, ""},
           Case{std::nullopt, false, 0, {0, 0.3}, ""},
           Case{std::nullopt, false, 1.2, {0.7, 0.3}, ""},  // at the right end
           Case{std::nullopt, false, 1.8, {0.35, 0.3}, ""},  // half-way back
           Case{std::nullopt, false, 2.4 * 1000 + 0.6, {0.35, 0.3}, ""},  // the same phase, any cycle later
       }) {
    const auto segment = progressSegment(c.fraction, c.still, c.seconds);
    EXPECT_NEAR(segment.start, c.segment.start, 1e-9) << c.seconds;
    EXPECT_NEAR(segment.length, c.segment.length, 1e-9) << c.seconds;
    EXPECT_EQ(progressSpokenValue(c.fraction, std::nullopt), c.spoken);
  }
  // A given value is spoken in every case, with or without a fraction.
  EXPECT_EQ(progressSpokenValue(0.5, "Paused"), "Paused");
  EXPECT_EQ(progressSpokenValue(std::nullopt, "Paused"), "Paused");
  EXPECT_EQ(dimmedOpacity(false), 0.4);
  EXPECT_EQ(dimmedOpacity(true), 1.0);
}

using ScreenTest::Screen;

double segmentShare(Screen& screen, const QString& bar) {
  auto* segment = screen.item(bar).findChild<QQuickItem*>("progressSegment");
  return segment->width() / screen.item(bar).width();
}

TEST(SettingsKitScreen, ControlsFollowTheirCallersAndClampTheirValues) {
  Screen screen("settings.kit");
  auto& root = screen.host().root();

  EXPECT_EQ(segmentShare(screen, "barBelow"), 0);
  EXPECT_EQ(segmentShare(screen, "barAbove"), 1);
  EXPECT_NEAR(segmentShare(screen, "barMoving"), 0.3, 0.01);

  // A radio row only reports the press; the caller chooses.
  screen.click("radioHere");
  EXPECT_EQ(root.property("actions").toInt(), 1);
  EXPECT_EQ(root.property("choice").toString(), "everywhere");

  // The checkbox flips on every press: two presses leave it as it was.
  EXPECT_FALSE(screen.property("kitCheckbox", "checked").toBool());
  screen.click("kitCheckbox");
  EXPECT_TRUE(screen.property("kitCheckbox", "checked").toBool());
  screen.click("kitCheckbox");
  EXPECT_FALSE(screen.property("kitCheckbox", "checked").toBool());

  // The switch reports the flip and then shows what its caller holds.
  screen.click("kitSwitch");
  EXPECT_FALSE(root.property("switchedOn").toBool());
  EXPECT_FALSE(screen.property("kitSwitch", "checked").toBool());
  // Drawn flat it is a picture: pressing it changes nothing.
  auto* drawing = screen.item("kitFlatSwitch").findChild<QQuickItem*>("switchDrawing");
  ASSERT_TRUE(drawing && drawing->isVisible());
  drawing->setObjectName("flatSwitchDrawing");
  screen.click("flatSwitchDrawing");
  EXPECT_FALSE(root.property("switchedOn").toBool());

  // A value the menu does not offer is still shown.
  EXPECT_EQ(screen.property("kitChoice", "displayText").toString(), "After 2 minutes");

  EXPECT_DOUBLE_EQ(screen.property("kitDisabled", "opacity").toDouble(), 0.4);
  screen.click("kitBarButton");
  EXPECT_EQ(root.property("actions").toInt(), 2);
}

TEST(KeptOffTheFold, HeldAboveTheRestWithTheBarPinnedBelowFoldedOrNot) {
  for (const char* name : {"settings.keptOffTheFold", "settings.keptOffTheFold.folded"}) {
    Screen screen(name);
    auto& window = screen.host().root();
    const auto top = [&](const QString& item) { return screen.item(item).mapToItem(&window, QPointF()).y(); };
    const auto bottom = [&](const QString& item) { return top(item) + screen.item(item).height(); };
    // This desktop never splits its window: folded, it shows the one-pane screen.
    EXPECT_LT(bottom("sampleHeld"), top("sampleRest")) << name;
    EXPECT_NEAR(top("sampleRest") - bottom("sampleHeld"), 16, 0.5) << name;
    EXPECT_NEAR(bottom("sampleBar"), window.height(), 0.5) << name;
    EXPECT_GT(top("sampleBar"), bottom("sampleRest")) << name;
    EXPECT_GT(screen.item("sampleRest").width(), 0) << name;
  }
}

}  // namespace
}  // namespace tolva::SettingsUI
