#include "SyncScreenSupport.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;
using ScreenTest::Screen;
using Action = SyncProblemAction::Kind;

namespace {

SampleSyncService& serviceOf(Screen& screen) {
  return *std::dynamic_pointer_cast<SampleSyncService>(modelOf<SyncModel>(screen).service());
}

TEST(SyncProblemCards, EachProblemShowsItsWordsAndEachButtonAsksForItsOwnAction) {
  struct Case {
    const char* screen;
    QString title;
    QString message;
    std::vector<std::pair<QString, Action>> buttons;
  };
  const Case cases[] = {
      {"sync.home.storageFull",
       "iCloud storage is full",
       "4 recordings are on this computer only and are not backed up. Transcripts still sync.",
       {{"Manage storage", Action::manageStorage}, {"Sync transcripts only", Action::syncTranscriptsOnly}}},
      {"sync.home.signedOut",
       "Signed out of iCloud",
       "Sync is paused. Everything stays on this computer, and sync resumes when you sign in to the same Apple "
       "Account.",
       {{"Open Settings", Action::openSettings}}},
      {"sync.home.differentAccount",
       "A different Apple Account",
       "This library belongs to another account. Tolva will not mix them or upload it to the new one unless you say "
       "so.",
       {{"Keep here, no sync", Action::keepWithoutSync}, {"Move to this account", Action::moveToThisAccount}}},
      {"sync.home.changedOnTwoDevices",
       "Changed on two devices",
       "“Weekly product review” was corrected on this computer and on MacBook Pro while apart. Both sets of "
       "corrections were kept; in 2 places they differ and the later one is shown.",
       {{"Review the 2 places", Action::reviewChanges}}},
      {"sync.home.changedOnTwoDevices.unknownDevice",
       "Changed on two devices",
       "“Weekly product review” was corrected on this computer and on another device while apart. Both sets of "
       "corrections were kept; in 2 places they differ and the later one is shown.",
       {{"Review the 2 places", Action::reviewChanges}}},
      {"sync.home.iPhone",
       "iCloud storage is full",
       "4 recordings are on this iPhone only and are not backed up. Transcripts still sync.",
       {{"Manage storage", Action::manageStorage}, {"Sync transcripts only", Action::syncTranscriptsOnly}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    Screen screen(c.screen);
    ASSERT_TRUE(shown(screen, "syncProblemCard"));
    EXPECT_FALSE(shown(screen, "syncProgressCard"));  // a problem wins over a transfer
    EXPECT_EQ(screen.text("syncProblemTitle"), c.title);
    EXPECT_EQ(screen.text("syncProblemMessage"), c.message);
    EXPECT_FALSE(screen.has("syncProblemButton" + QString::number(c.buttons.size())));
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      const auto name = "syncProblemButton" + QString::number(i);
      EXPECT_EQ(screen.text(name), c.buttons[i].first);
      screen.click(name);
      ASSERT_TRUE(waitFor(screen, [&] { return serviceOf(screen).performed().size() == i + 1; }));
      EXPECT_EQ(serviceOf(screen).performed().back().kind, c.buttons[i].second);
    }
  }
  Screen changed("sync.home.changedOnTwoDevices");
  changed.click("syncProblemButton0");
  ASSERT_TRUE(waitFor(changed, [&] { return !serviceOf(changed).performed().empty(); }));
  EXPECT_EQ(serviceOf(changed).performed().front().recordingID,
            *TolvaCore::Uuid::parse("6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"));
}

TEST(SyncProblemCards, CautionCardIsTintedAndThePlainCardIsNot) {
  Screen caution("sync.home.storageFull");
  Screen plain("sync.home.signedOut");
  const auto cautionFill = caution.item("syncProblemCard").property("color").value<QColor>();
  const auto plainFill = plain.item("syncProblemCard").property("color").value<QColor>();
  EXPECT_NE(cautionFill, plainFill);
  EXPECT_GT(ScreenTest::countPixels(caution.render("syncProblemCard"), cautionFill), 1000);
}

TEST(SyncProgressCards, BackupCountsAmountPauseResumeAndHide) {
  Screen screen("sync.home.backingUp");
  ASSERT_TRUE(shown(screen, "syncProgressCard"));
  EXPECT_EQ(screen.text("syncProgressTitle"), "Backing up to iCloud");
  EXPECT_EQ(screen.text("syncProgressCount"), "9 of 23");
  EXPECT_EQ(screen.text("syncProgressStatus"),
            "1.2 of 3.1 GB · transcripts are already safe. Sound goes up on Wi-Fi, also after you leave Tolva; it "
            "picks up where it stopped.");
  const double barWidth = screen.item("syncProgressBar").width();
  EXPECT_NEAR(screen.item("progressSegment").width(), barWidth * 1.2 / 3.1, 1.0);

  EXPECT_EQ(screen.text("syncPauseButton"), "Pause");
  screen.click("syncPauseButton");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("syncPauseButton") == "Resume"; }));
  EXPECT_TRUE(serviceOf(screen).soundPaused());
  EXPECT_TRUE(screen.text("syncProgressStatus").startsWith("1.2 of 3.1 GB · paused."));
  screen.click("syncPauseButton");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("syncPauseButton") == "Pause"; }));
  EXPECT_FALSE(serviceOf(screen).soundPaused());

  screen.click("syncHideButton");
  EXPECT_FALSE(shown(screen, "syncProgressCard"));
}

TEST(SyncProgressCards, ATransferWithoutTotalsShowsAnEmptyBarAndOnlyHide) {
  Screen screen("sync.home.noTotals");
  ASSERT_TRUE(shown(screen, "syncProgressCard"));
  EXPECT_EQ(screen.text("syncProgressTitle"), "Bringing your library from iCloud");
  EXPECT_EQ(screen.text("syncProgressCount"), "0 of 0");
  EXPECT_EQ(screen.text("syncProgressStatus"),
            "Zero KB of Zero KB · transcripts arrive first; sound is downloaded when you play a recording.");
  EXPECT_EQ(screen.item("progressSegment").width(), 0);
  EXPECT_FALSE(shown(screen, "syncPauseButton"));
  EXPECT_TRUE(shown(screen, "syncHideButton"));
}

TEST(SyncProgressCards, APausedBackupOffersResume) {
  Screen screen("sync.home.paused");
  EXPECT_EQ(screen.text("syncPauseButton"), "Resume");
  screen.click("syncPauseButton");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("syncPauseButton") == "Pause"; }));
}

}  // namespace
