#include "ScreenTest/Screen.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"
#include "TolvaUI/Theme.hpp"
#include "TolvaUI/TolvaMarkGeometry.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

using namespace tolva;
using ScreenTest::Screen;

namespace {

QColor qcolor(TolvaUI::Color c) { return QColor(c.red, c.green, c.blue); }

Gallery::ShowOptions appearance(Gallery::Appearance appearance) {
  Gallery::ShowOptions options;
  options.appearance = appearance;
  return options;
}

}  // namespace

TEST(DesignScreensTest, EveryDesignScreenDrawsTheSameOnLightAndDarkDesktops) {
  for (const auto& entry : TolvaUI::designScreens()) {
    const auto light = Screen(entry.name, appearance(Gallery::Appearance::light)).render();
    const auto dark = Screen(entry.name, appearance(Gallery::Appearance::dark)).render();
    EXPECT_FALSE(ScreenTest::isBlank(light)) << entry.name.toStdString();
    EXPECT_EQ(light.size(), QSize(1180, 760)) << entry.name.toStdString();
    // No colour follows the desktop's appearance.
    EXPECT_EQ(light.convertToFormat(QImage::Format_ARGB32), dark.convertToFormat(QImage::Format_ARGB32))
        << entry.name.toStdString();
  }
}

TEST(DesignScreensTest, PaletteScreenShowsTheNightPaletteOnItsOwnGround) {
  Screen screen("design.palette");
  EXPECT_EQ(screen.item("lightSwatches").childItems().size(), 17);  // 16 swatches and the repeater
  EXPECT_EQ(screen.item("nightSwatches").childItems().size(), 15);
  const auto night = screen.render("nightPanel");
  EXPECT_GT(ScreenTest::countPixels(night, qcolor(TolvaUI::Theme::Night::background), 1), night.width() * 10);
}

TEST(DesignScreensTest, PrimaryButtonShrinksWhilePressedAndLooksTheSameDisabled) {
  Screen screen("design.controls");
  QObject* sample = screen.sample();
  // Compared with a tolerance of 2: the gradient's rows round differently at
  // different heights of the window.
  EXPECT_EQ(ScreenTest::differingPixels(screen.render("primaryButton"), screen.render("primaryButtonDisabled"), 2), 0);

  screen.press("primaryButton");
  EXPECT_EQ(screen.property("primaryButton", "scale").toDouble(), 0.97);
  EXPECT_GT(ScreenTest::differingPixels(screen.render("primaryButton"), screen.render("primaryButtonDisabled"), 2), 100);
  screen.release("primaryButton");
  EXPECT_EQ(screen.property("primaryButton", "scale").toDouble(), 1);
  EXPECT_EQ(sample->property("primaryPresses").toInt(), 1);

  // A disabled button ignores the pointer and keeps its look.
  screen.press("primaryButtonDisabled");
  EXPECT_EQ(screen.property("primaryButtonDisabled", "scale").toDouble(), 1);
  screen.release("primaryButtonDisabled");
  EXPECT_EQ(sample->property("primaryPresses").toInt(), 1);
}

TEST(DesignScreensTest, CardAndRowButtonsShowTheirPressedStates) {
  Screen screen("design.controls");
  const auto rowBefore = screen.render("rowButton");
  screen.press("cardButton");
  EXPECT_EQ(screen.property("cardButton", "scale").toDouble(), 0.97);
  EXPECT_DOUBLE_EQ(screen.property("cardButton", "opacity").toDouble(), 0.85);
  screen.release("cardButton");
  EXPECT_EQ(screen.property("cardButton", "scale").toDouble(), 1);
  EXPECT_EQ(screen.property("cardButton", "opacity").toDouble(), 1);

  screen.press("rowButton");
  EXPECT_NE(screen.render("rowButton"), rowBefore);
  screen.release("rowButton");
  EXPECT_EQ(screen.render("rowButton"), rowBefore);
}

TEST(DesignScreensTest, StepperStopsAtItsBounds) {
  Screen screen("design.controls");
  QObject* sample = screen.sample();
  EXPECT_FALSE(screen.property("fewer", "enabled").toBool());
  EXPECT_EQ(screen.property("fewer", "symbolColor").value<QColor>(), qcolor(TolvaUI::Theme::outline));
  EXPECT_EQ(screen.property("more", "symbolColor").value<QColor>(), qcolor(TolvaUI::Theme::accent));
  screen.click("fewer");
  EXPECT_EQ(sample->property("count").toLongLong(), 1);

  for (int i = 0; i < 3; ++i) screen.click("more");
  EXPECT_EQ(sample->property("count").toLongLong(), 4);
  EXPECT_EQ(screen.text("stepperValue"), "4");
  EXPECT_TRUE(screen.property("fewer", "enabled").toBool());

  sample->setProperty("count", 12);
  EXPECT_FALSE(screen.property("more", "enabled").toBool());
  screen.click("more");
  EXPECT_EQ(sample->property("count").toLongLong(), 12);
  EXPECT_EQ(screen.text("stepperValue"), "12");
}

TEST(DesignScreensTest, ChipsReportTapsAndShowTheCallersSelection) {
  Screen screen("design.controls");
  QObject* sample = screen.sample();
  EXPECT_TRUE(screen.property("chip-0", "isSelected").toBool());
  const auto selected = screen.render("chip-0");
  EXPECT_GT(ScreenTest::countPixels(selected, qcolor(TolvaUI::Theme::text), 1), 100);

  screen.click("chip-1");
  EXPECT_EQ(sample->property("selectedChip").toInt(), 1);
  EXPECT_TRUE(screen.property("chip-1", "isSelected").toBool());
  EXPECT_FALSE(screen.property("chip-0", "isSelected").toBool());

  // The keyboard reaches a chip too: space presses the focused one.
  screen.type("chip-2", " ");
  EXPECT_EQ(sample->property("selectedChip").toInt(), 2);
}

TEST(DesignScreensTest, NotesAndRowsFollowTheirLooks) {
  Screen screen("design.controls");
  EXPECT_EQ(screen.property("calmNote", "color").value<QColor>(), qcolor(TolvaUI::Theme::accentFill));
  EXPECT_EQ(screen.property("cautionNote", "color").value<QColor>(), qcolor(TolvaUI::Theme::cautionFill));
  EXPECT_GE(screen.item("plainRow").height(), 50);
  EXPECT_LT(screen.item("plainRow").height(), 62);
  EXPECT_GE(screen.item("rowButton").height(), 62);
}

TEST(DesignScreensTest, LogoMarkIsDrawnArcByArc) {
  Screen screen("design.logo");
  const QColor accent = qcolor(TolvaUI::Theme::accent);
  const QColor amber = qcolor(TolvaUI::TolvaMarkGeometry::amber);
  EXPECT_FALSE(ScreenTest::isBlank(screen.render("mark")));
  EXPECT_TRUE(ScreenTest::isBlank(screen.render("mark-0")));  // round caps leave no dot

  const auto quarter = screen.render("mark-25");
  const auto half = screen.render("mark-50");
  const auto whole = screen.render("mark-100");
  EXPECT_GT(ScreenTest::countPixels(quarter, accent), 100);
  EXPECT_EQ(ScreenTest::countPixels(quarter, amber), 0);
  EXPECT_GT(ScreenTest::countPixels(half, accent), ScreenTest::countPixels(quarter, accent));
  EXPECT_EQ(ScreenTest::countPixels(half, amber), 0);
  EXPECT_GT(ScreenTest::countPixels(whole, amber), 100);

  // The lower arc stops short of the upper one: along the middle column of
  // the mark no amber pixel touches an accent pixel.
  const int column = whole.width() / 2;
  for (int y = 1; y < whole.height(); ++y) {
    const QColor above = whole.pixelColor(column, y - 1), here = whole.pixelColor(column, y);
    const auto is = [](QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24; };
    EXPECT_FALSE((is(above, accent) && is(here, amber)) || (is(above, amber) && is(here, accent))) << y;
  }
}

TEST(DesignScreensTest, SpeakerMarkersCycleThroughSixShapes) {
  Screen screen("design.speakers");
  const auto radius = [&](int i) { return screen.item("marker-" + QString::number(i)).childItems().at(0)->property("radius").toDouble(); };
  const auto rotation = [&](int i) { return screen.item("marker-" + QString::number(i)).childItems().at(0)->rotation(); };
  EXPECT_EQ(radius(0), 7);      // circle
  EXPECT_EQ(radius(1), 2);      // square
  EXPECT_EQ(rotation(2), 45);   // diamond
  EXPECT_EQ(screen.property("marker-6", "color"), screen.property("marker-0", "color"));
  EXPECT_EQ(screen.property("marker-6", "shape"), screen.property("marker-0", "shape"));
  EXPECT_EQ(screen.property("marker-5", "color").value<QColor>(), qcolor(TolvaUI::Theme::danger));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(ScreenTest::isBlank(screen.render("marker-" + QString::number(i)))) << i;
}

TEST(DesignScreensTest, StilledScreensAreInPlaceOnTheirFirstFrame) {
  Screen screen("design.motion");
  for (const auto* name : {"arriving-0", "arriving-2"}) {
    QQuickItem* holder = screen.item(name).childItems().at(0);
    EXPECT_EQ(holder->opacity(), 1) << name;
  }
  EXPECT_EQ(screen.property("hero-2", "still").toBool(), true);
  EXPECT_FALSE(screen.property("hero-1", "breathes").toBool());
}

TEST(DesignScreensTest, ArrivalWaitsForItsTurnAndReduceMotionStopsBreathing) {
  Gallery::ShowOptions moving;
  moving.drawsWithoutMotion = false;
  {
    Screen screen("design.motion", moving);
    EXPECT_FALSE(screen.property("arriving-2", "hasArrived").toBool());
    EXPECT_TRUE(screen.property("hero-1", "breathes").toBool());
    EXPECT_FALSE(screen.property("hero-0", "breathes").toBool());
    screen.wait(400);
    EXPECT_TRUE(screen.property("arriving-2", "hasArrived").toBool());
  }
  moving.reduceMotion = true;
  Screen still("design.motion", moving);
  EXPECT_FALSE(still.property("hero-1", "breathes").toBool());
}
