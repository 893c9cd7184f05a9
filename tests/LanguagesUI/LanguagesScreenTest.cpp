#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/Screens/LanguagesSample.hpp"
#include "LanguagesUI/Screens/LanguagesScreens.hpp"
#include "ScreenTest/Screen.hpp"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

using namespace tolva;
using namespace tolva::LanguagesUI;
using ScreenTest::Screen;
namespace Catalog = LanguagePacks::PackCatalog;
using Kind = SampleStep::Kind;

namespace {

const std::string shared = Catalog::multilingual().id;
const std::string hebrew = Catalog::hebrew().id;

// Runs the screen's events until `done` holds, up to three seconds.
template <class Done>
bool waitFor(Screen& screen, Done done) {
  for (int i = 0; i < 150 && !done(); ++i) screen.wait(20);
  return done();
}

bool shows(Screen& screen, const QString& name, const QString& text) {
  return waitFor(screen, [&] { return screen.text(name) == text; });
}

bool visible(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

LanguagesSample& sampleOf(Screen& screen) { return *qobject_cast<LanguagesSample*>(screen.sample()); }

LanguagesModel& modelOf(Screen& screen) {
  return *qobject_cast<LanguagesModel*>(screen.host().root().property("model").value<QObject*>());
}

// Waits until no task works on the pack: a row's buttons start nothing before.
void awaitSettled(Screen& screen, const std::string& pack) {
  LanguagePack served;
  served.id = pack;
  ASSERT_TRUE(waitFor(screen, [&] { return !modelOf(screen).book().hasTask(served); }));
}

// Waits until the pack's download or preparation asks for its next step.
void awaitWorker(Screen& screen, const std::string& pack) {
  ASSERT_TRUE(waitFor(screen, [&] { return sampleOf(screen).library().isWaiting(pack); }));
}

const QColor danger(140, 29, 24);

}  // namespace

TEST(LanguagesScreen, EveryLanguageScreenDraws) {
  for (const auto& entry : languagesScreens()) {
    Screen screen(entry.name);
    EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << entry.name.toStdString();
  }
}

TEST(LanguagesScreen, ADownloadStartsPausesResumesAndFailsWithItsTexts) {
  Screen screen("languages");
  auto& sample = sampleOf(screen);
  ASSERT_TRUE(shows(screen, "size_en", "1.6 GB"));
  EXPECT_EQ(screen.text("appLanguage"), "English");
  EXPECT_EQ(screen.text("packLine_en"), "Multilingual model · default");
  EXPECT_EQ(screen.text("packLine_fr"), "Multilingual model");
  EXPECT_EQ(screen.text("packLine_he"), "Dedicated Hebrew model");
  EXPECT_FALSE(visible(screen, "recordingLanguage"));  // nothing installed yet
  EXPECT_FALSE(visible(screen, "removePack"));

  // Started from the French row: that row shows the detail, the pack's other rows only the share.
  screen.click("rowButton_fr");
  awaitWorker(screen, shared);
  ASSERT_TRUE(shows(screen, "status_fr", "Working out the time left…"));
  EXPECT_EQ(screen.text("trailing_fr"), "0%");
  EXPECT_TRUE(visible(screen, "pause_fr"));
  EXPECT_TRUE(visible(screen, "cancel_fr"));
  EXPECT_TRUE(visible(screen, "progress_fr"));
  EXPECT_EQ(screen.text("trailing_en"), "0%");
  EXPECT_FALSE(visible(screen, "status_en"));
  EXPECT_FALSE(visible(screen, "pause_en"));
  EXPECT_FALSE(visible(screen, "progress_en"));

  // Two reports four seconds apart give the pace: 164 MB in 4 s, 1.3 GB to go.
  sample.setClock(0);
  sample.library().feed(shared, {Kind::progress, 0.1});
  ASSERT_TRUE(shows(screen, "trailing_fr", "10%"));
  sample.setClock(4);
  sample.library().feed(shared, {Kind::progress, 0.2});
  ASSERT_TRUE(shows(screen, "trailing_fr", "20%"));
  EXPECT_EQ(screen.text("status_fr"), "41.0 MB/s · Less than a minute left");

  screen.click("pause_fr");
  ASSERT_TRUE(shows(screen, "status_fr", "Paused"));
  EXPECT_EQ(screen.text("rowButton_fr"), "Resume");
  EXPECT_EQ(screen.text("trailing_en"), "Paused");
  ASSERT_TRUE(sample.library().pack(shared).unfinished);
  EXPECT_EQ(sample.library().pack(shared).unfinished->fraction, 0.2);

  awaitSettled(screen, shared);
  screen.click("rowButton_fr");  // resume
  ASSERT_TRUE(shows(screen, "trailing_fr", "20%"));
  awaitWorker(screen, shared);
  sample.library().feed(shared, {Kind::fail, 0, SettingsUI::DownloadStop::noConnection});
  ASSERT_TRUE(shows(screen, "status_fr", "There is no internet connection"));
  EXPECT_EQ(screen.property("status_fr", "color").value<QColor>(), danger);
  EXPECT_EQ(screen.text("rowButton_fr"), "Try again");
  EXPECT_EQ(screen.text("rowButton_en"), "Try again");  // every row of the pack may retry

  awaitSettled(screen, shared);
  screen.click("rowButton_fr");
  ASSERT_TRUE(shows(screen, "trailing_fr", "0%"));
  awaitWorker(screen, shared);
  sample.library().feed(shared, {Kind::fail, 0, SettingsUI::NotEnoughSpace{2'000'000'000, -5}});
  ASSERT_TRUE(shows(screen, "status_fr",
                    "Needs 2.0 GB of free space, and Zero KB is free. Free up space on this computer, then try again."));
  // The failure outlives the refresh that ends the task.
  screen.wait(100);
  EXPECT_EQ(screen.text("rowButton_fr"), "Try again");
}

TEST(LanguagesScreen, ACompletedDownloadIsPreparedAndItsLanguageCanBeChosen) {
  Screen screen("languages");
  auto& library = sampleOf(screen).library();
  ASSERT_TRUE(shows(screen, "size_de", "1.6 GB"));
  screen.click("rowButton_de");
  awaitWorker(screen, shared);
  library.feed(shared, {Kind::finish});
  ASSERT_TRUE(shows(screen, "trailing_de", "Preparing"));
  EXPECT_EQ(screen.text("trailing_en"), "Preparing");
  EXPECT_EQ(screen.text("status_de"), "Preparing for this computer. This can take several minutes.");
  EXPECT_TRUE(visible(screen, "progress_de"));

  awaitWorker(screen, shared);
  library.feed(shared, {Kind::progress, 0.5});
  ASSERT_TRUE(shows(screen, "trailing_de", "50%"));
  library.feed(shared, {Kind::fail});
  ASSERT_TRUE(shows(screen, "status_de", "The preparation did not finish"));
  EXPECT_EQ(screen.text("rowButton_de"), "Try again");

  awaitSettled(screen, shared);
  screen.click("rowButton_de");
  ASSERT_TRUE(shows(screen, "trailing_de", "Preparing"));
  awaitWorker(screen, shared);
  library.feed(shared, {Kind::finish});
  ASSERT_TRUE(shows(screen, "trailing_de", "Installed"));
  EXPECT_EQ(screen.text("trailing_he"), "");
  EXPECT_EQ(screen.text("rowButton_he"), "Download");

  // Every language of the pack may now be chosen for new recordings.
  ASSERT_TRUE(visible(screen, "recordingLanguage"));
  EXPECT_EQ(screen.property("recordingLanguage", "currentText").toString(), "English");
  screen.click("recordingLanguage");
  screen.wait(50);
  screen.click("recordingLanguage_5");  // he is not installed: en, ar, ru, fr, es, de
  screen.wait(50);
  EXPECT_EQ(modelOf(screen).defaultLanguage(), "de");
  EXPECT_EQ(screen.text("packLine_de"), "Multilingual model · default");
  EXPECT_EQ(screen.text("packLine_en"), "Multilingual model");
}

TEST(LanguagesScreen, ADownloadThatCannotPauseOffersOnlyCancel) {
  Screen screen("languages");
  auto& library = sampleOf(screen).library();
  ASSERT_TRUE(shows(screen, "size_he", "1.1 GB"));
  screen.click("rowButton_he");
  awaitWorker(screen, hebrew);
  library.feed(hebrew, {Kind::progress, 0.3});
  ASSERT_TRUE(shows(screen, "trailing_he", "30%"));
  EXPECT_FALSE(visible(screen, "pause_he"));
  EXPECT_TRUE(visible(screen, "cancel_he"));
  screen.click("cancel_he");
  ASSERT_TRUE(shows(screen, "rowButton_he", "Download")) << screen.text("trailing_he").toStdString();
  EXPECT_EQ(screen.text("size_he"), "1.1 GB");
  EXPECT_FALSE(library.pack(hebrew).unfinished);
}

TEST(LanguagesScreen, APausedDownloadFoundOnShowingResumesOrIsThrownAway) {
  Screen screen("languages.paused");
  auto& library = sampleOf(screen).library();
  ASSERT_TRUE(shows(screen, "status_en", "Paused"));
  EXPECT_EQ(screen.property("progress_en", "fraction").toDouble(), 0.4);
  EXPECT_EQ(screen.text("trailing_fr"), "Paused");
  screen.click("cancel_en");
  ASSERT_TRUE(shows(screen, "rowButton_en", "Download"));
  EXPECT_FALSE(library.pack(shared).unfinished);
}

TEST(LanguagesScreen, RemovingAPackAsksFirstAndLeavesTheLanguageToDownloadAgain) {
  Gallery::ShowOptions tall;
  tall.size = {1180, 1400};
  Screen screen("languages.installed", tall);
  auto& sample = sampleOf(screen);
  auto& model = modelOf(screen);
  ASSERT_TRUE(shows(screen, "trailing_he", "Installed"));
  ASSERT_TRUE(shows(screen, "trailing_en", "Installed"));
  EXPECT_EQ(screen.text("speed_he"), "On this computer: up to about 8 minutes to transcribe an hour");
  EXPECT_EQ(screen.text("speed_en"),
            "On this computer: about 35 minutes to transcribe an hour. Long recordings take a while.");
  EXPECT_EQ(screen.text("packLine_he"), "Dedicated Hebrew model · default");

  // Two packs: a menu, the dedicated pack first.
  screen.click("removePack");
  screen.wait(50);
  EXPECT_EQ(screen.text("removePack_0"), "Dedicated Hebrew model");
  screen.click("removePack_1");
  screen.wait(50);
  ASSERT_TRUE(visible(screen, "removal"));
  EXPECT_EQ(model.removalTitle(), "Remove the multilingual model?");
  EXPECT_EQ(screen.text("removalMessage"),
            "You will not be able to transcribe English, Arabic, Russian, French, Spanish, and German until you "
            "download it again. Recordings and transcripts stay on this computer.");
  EXPECT_EQ(screen.text("removalConfirm"), "Remove from this computer");
  screen.click("removalCancel");
  EXPECT_FALSE(visible(screen, "removal"));
  screen.wait(50);
  EXPECT_EQ(sample.library().removals(), 0);

  screen.click("removePack");
  screen.wait(50);
  screen.click("removePack_1");
  screen.wait(50);
  screen.click("removalConfirm");
  ASSERT_TRUE(shows(screen, "rowButton_en", "Download"));
  EXPECT_EQ(sample.library().removals(), 1);
  EXPECT_EQ(screen.text("trailing_he"), "Installed");
  EXPECT_EQ(screen.text("speed_en"), "");

  // The language for new recordings stays as it was; one pack left asks at once.
  EXPECT_EQ(model.defaultLanguage(), "he");
  EXPECT_EQ(model.choices().size(), 1);
  screen.click("removePack");
  screen.wait(50);
  ASSERT_TRUE(visible(screen, "removal"));
  EXPECT_EQ(model.removalTitle(), "Remove the dedicated Hebrew model?");
  screen.click("removalConfirm");
  ASSERT_TRUE(shows(screen, "rowButton_he", "Download"));
  EXPECT_FALSE(visible(screen, "removePack"));
  EXPECT_FALSE(visible(screen, "recordingLanguage"));
  EXPECT_EQ(model.defaultLanguage(), "he");
}
