#include "SyncScreenSupport.hpp"
#include "TolvaUI/Theme.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

using namespace tolva;
using namespace tolva::SyncUI::Testing;
using ScreenTest::Screen;

namespace {

QColor qcolor(TolvaUI::Color color) { return QColor(color.red, color.green, color.blue); }

// What assistive technologies read for the item.
QString spokenName(Screen& screen, const QString& name) {
  auto& item = screen.item(name);
  return QQmlProperty(&item, "Accessible.name", qmlContext(&item)).read().toString();
}

TEST(SyncCloudButton, ProblemsAloneDecideItsLookAndATapIsReportedOnce) {
  struct Case {
    const char* screen;
    QString symbol;
    QString label;
    TolvaUI::Color fill;
  };
  const Case cases[] = {
      {"sync.marks", "icloud.and.arrow.up", "iCloud sync: sending", TolvaUI::Theme::accentFill},
      // Sync is off here, but a problem is listed: it still needs the user.
      {"sync.marks.needsYou", "exclamationmark.icloud", "iCloud sync needs you", TolvaUI::Theme::cautionFill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    Screen screen(c.screen);
    EXPECT_EQ(screen.property("syncCloudSymbol", "systemName").toString(), c.symbol);
    EXPECT_EQ(spokenName(screen, "syncCloudButton"), c.label);
    EXPECT_GT(ScreenTest::countPixels(screen.render("syncCloudButton"), qcolor(c.fill), 2), 600);
    screen.click("syncCloudButton");
    EXPECT_EQ(screen.host().root().property("cloudTaps").toInt(), 1);
  }
}

TEST(SyncRecordingMarks, PercentagesAreKeptWithinTheirEndsAndCloudOnlySoundIsASymbolNamingThisDevice) {
  Screen screen("sync.marks");
  const QString texts[] = {"Sending 42%", "Sending 100%", "Downloading 0%", "Waiting for Wi-Fi",
                           "Low Data Mode is on", "Waiting for a connection"};
  for (int i = 0; i < 6; ++i) {
    const auto mark = QString("syncMark%1").arg(i);
    SCOPED_TRACE(mark.toStdString());
    // The text of a mark is the one inside it.
    auto* text = screen.item(mark).findChild<QQuickItem*>("syncMarkText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->property("text").toString(), texts[i]);
    // A transfer under way reads in the accent colour, a wait in the secondary one.
    EXPECT_EQ(text->property("color").value<QColor>(),
              qcolor(i < 3 ? TolvaUI::Theme::accent : TolvaUI::Theme::secondaryText));
  }
  auto* symbol = screen.item("syncMark6").findChild<QQuickItem*>("syncMarkSymbol");
  ASSERT_NE(symbol, nullptr);
  EXPECT_TRUE(symbol->isVisible());
  EXPECT_EQ(symbol->property("systemName").toString(), "icloud.and.arrow.down");
  EXPECT_FALSE(screen.item("syncMark6").findChild<QQuickItem*>("syncMarkText")->isVisible());
  EXPECT_EQ(spokenName(screen, "syncMark6"), "Sound is in iCloud, not on this computer");
  EXPECT_FALSE(ScreenTest::isBlank(screen.render("syncMark6")));
}

}  // namespace
