// The library window's gallery screens draw in light and dark at the
// window's smallest and usual sizes, and drive their sample models.
#include "LibraryWindow/Quick/LibraryWindowModel.hpp"
#include "ScreenTest/Screen.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

using Gallery::Appearance;
using ScreenTest::Screen;

TEST(LibraryGalleryTest, EveryScreenDrawsAtTheSmallestAndTheUsualSize) {
  for (const char* name : {"libraryWindow.window", "libraryWindow.newFolder"})
    for (const auto appearance : {Appearance::light, Appearance::dark})
      for (const auto& [width, height] : {std::pair{822, 560}, std::pair{1180, 760}}) {
        Screen screen(name, {appearance, QSize(width, height)});
        const auto image = screen.render();
        EXPECT_EQ(image.width(), width) << name;
        EXPECT_FALSE(ScreenTest::isBlank(image)) << name;
        // The design system's colours, not the desktop's, so both appearances draw alike.
        if (appearance == Appearance::dark) {
          Screen light(name, {Appearance::light, QSize(width, height)});
          EXPECT_LT(ScreenTest::differingPixels(light.render(), image, 24), width * height / 50) << name;
        }
      }
}

TEST(LibraryGalleryTest, TheSampleWindowListsSelectsAndSearches) {
  Screen screen("libraryWindow.window");
  EXPECT_EQ(screen.text("listTitle"), "All Recordings");
  EXPECT_EQ(screen.property("count-all", "text").toString(), "5");
  EXPECT_EQ(screen.text("detailTitle"), "Weekly product review");
  EXPECT_EQ(screen.property("syncLineText", "text").toString(), "Synced with iCloud · 2 min. ago");

  screen.click("section-toCheck");
  screen.wait(50);
  EXPECT_EQ(screen.text("listTitle"), "To Check");
  EXPECT_EQ(screen.property("rows", "count").toInt(), 2);

  screen.type("search", "zzz");
  screen.wait(50);
  EXPECT_EQ(screen.property("rows", "count").toInt(), 0);
  EXPECT_TRUE(screen.property("emptyState", "visible").toBool());
  EXPECT_EQ(screen.text("emptyState"), "No results for “zzz”");
}

TEST(LibraryGalleryTest, TheSampleSheetEnablesCreateOnlyForANameAndShowsPatientRows) {
  Screen screen("libraryWindow.newFolder");
  EXPECT_EQ(screen.text("newFolderTitle"), "New Folder");
  EXPECT_TRUE(screen.property("folder-initials", "visible").toBool());
  EXPECT_TRUE(screen.property("patientNote", "visible").toBool());
  EXPECT_FALSE(screen.property("createFolder", "enabled").toBool());
  screen.type("folder-name-field", "north wing team");
  screen.wait(50);
  EXPECT_TRUE(screen.property("createFolder", "enabled").toBool());
  EXPECT_EQ(screen.property("folder-initials-field", "text").toString(), "NW");
  screen.click("cancelFolder");
  screen.wait(50);
  EXPECT_FALSE(screen.has("newFolderSheet") && screen.property("newFolderSheet", "visible").toBool());
}

}  // namespace
}  // namespace tolva::LibraryWindow
