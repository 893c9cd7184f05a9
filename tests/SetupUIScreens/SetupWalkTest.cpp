// Whole first runs over the sample services, clicked through as a user would.
#include "LanguagePacks/PackCatalog.hpp"
#include "SetupScreenTesting.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SetupUI;
using namespace tolva::SetupUI::Testing;
using ScreenTest::Screen;
using Kind = LanguagesUI::SampleStep::Kind;

namespace {

const std::string shared = LanguagePacks::PackCatalog::multilingual().id;

void awaitWorker(Screen& screen, const std::string& pack) {
  ASSERT_TRUE(waitFor(screen, [&] { return sampleOf(screen).library().isWaiting(pack); })) << pack;
}

// From the use question to the language-pack step, checking the way back.
void answerFirstQuestions(Screen& screen, bool therapy) {
  EXPECT_EQ(screen.text("setup-title"), "How will you use Tolva?");
  EXPECT_TRUE(visible(screen, "setup-brand"));
  EXPECT_FALSE(visible(screen, "setup-back"));
  if (therapy) press(screen, "use-therapy");
  ASSERT_EQ(modelOf(screen).flow().appUse(), therapy ? AppUse::therapy : AppUse::general);

  press(screen, "setup-continue");
  ASSERT_TRUE(showsStep(screen, SetupStep::welcome));
  EXPECT_EQ(screen.text("setup-title"), "Before the first recording");
  press(screen, "setup-back");
  ASSERT_TRUE(showsStep(screen, SetupStep::use));
  EXPECT_TRUE(modelOf(screen).flow().movedBack());
  press(screen, "setup-continue");
  ASSERT_TRUE(showsStep(screen, SetupStep::welcome));
  press(screen, "setup-continue");

  ASSERT_TRUE(showsStep(screen, SetupStep::security));
  ASSERT_TRUE(shows(screen, "security-password-set", "Set"));
  EXPECT_EQ(screen.text("setup-title"), "Computer password");
  press(screen, "setup-continue");
  ASSERT_TRUE(showsStep(screen, SetupStep::languagePack));
}

}  // namespace

TEST(SetupWalk, AGeneralFirstRunRecoversFromAFailedDownload) {
  Screen screen("setup");
  answerFirstQuestions(screen, false);
  EXPECT_EQ(screen.text("setup-position"), "Step 1 of 2");
  ASSERT_TRUE(shows(screen, "download-download", "Download (1.6 GB)"));
  EXPECT_EQ(screen.text("pack-size"), "1.6 GB");

  // Back to the security step and forward again, past no other step.
  press(screen, "setup-back");
  ASSERT_TRUE(showsStep(screen, SetupStep::security));
  press(screen, "setup-continue");
  ASSERT_TRUE(showsStep(screen, SetupStep::languagePack));

  auto& library = sampleOf(screen).library();
  press(screen, "download-download");
  awaitWorker(screen, shared);
  EXPECT_FALSE(visible(screen, "setup-back"));  // not while downloading
  library.feed(shared, {Kind::progress, 0.3});
  ASSERT_TRUE(shows(screen, "download-percent", "30%"));
  EXPECT_EQ(screen.text("download-footnote"), "The download goes on while you use other apps.");
  library.feed(shared, {Kind::fail, 0, SettingsUI::DownloadStop::noConnection});
  ASSERT_TRUE(shows(screen, "download-note",
                    "There is no internet connection. Connect to a network and try again."));
  EXPECT_TRUE(visible(screen, "setup-back"));

  press(screen, "download-retry");
  awaitWorker(screen, shared);
  ASSERT_TRUE(shows(screen, "download-percent", "0%"));  // afresh
  library.feed(shared, {Kind::finish});

  ASSERT_TRUE(showsStep(screen, SetupStep::preparing));
  EXPECT_EQ(screen.text("setup-position"), "Step 2 of 2");
  awaitWorker(screen, shared);
  library.feed(shared, {Kind::progress, 0.5});
  ASSERT_TRUE(shows(screen, "preparation-status", "50%"));
  library.feed(shared, {Kind::finish});

  // General use without a voice sample ends at once.
  ASSERT_TRUE(showsStep(screen, SetupStep::done));
  EXPECT_EQ(screen.text("done-sentence"), "If you like, Tolva can learn to recognise your voice later, in Settings.");
  EXPECT_EQ(screen.text("done-language"), "English");
  press(screen, "setup-start");
  ASSERT_EQ(sampleOf(screen).results().size(), 1u);
  const auto& result = sampleOf(screen).results()[0];
  EXPECT_EQ(result.appUse, AppUse::general);
  EXPECT_EQ(result.language, LanguageCode("en"));
  EXPECT_EQ(result.pack.id, shared);
  EXPECT_FALSE(result.hasVoiceSample);
}

TEST(SetupWalk, ATherapyFirstRunRecordsTheVoiceSampleAfterOneTooShort) {
  Screen screen("setup");
  answerFirstQuestions(screen, true);
  EXPECT_EQ(screen.text("setup-position"), "Step 1 of 3");

  auto& library = sampleOf(screen).library();
  press(screen, "download-download");
  awaitWorker(screen, shared);
  library.feed(shared, {Kind::progress, 0.4});
  ASSERT_TRUE(shows(screen, "download-percent", "40%"));
  press(screen, "download-pause");
  ASSERT_TRUE(shows(screen, "download-pace", "Paused"));
  EXPECT_EQ(screen.text("download-footnote"), "What has been downloaded is kept. The download goes on from here.");
  press(screen, "download-resume");
  awaitWorker(screen, shared);
  ASSERT_TRUE(shows(screen, "download-percent", "40%"));  // from where it stood
  library.feed(shared, {Kind::finish});
  ASSERT_TRUE(showsStep(screen, SetupStep::preparing));
  awaitWorker(screen, shared);
  library.feed(shared, {Kind::finish});

  ASSERT_TRUE(showsStep(screen, SetupStep::voiceSample));
  EXPECT_EQ(screen.text("setup-position"), "Step 3 of 3");
  EXPECT_EQ(screen.text("setup-title"), "One-time preparation");
  EXPECT_EQ(screen.text("checklist-sentence-2"), "Your voice sample");
  EXPECT_EQ(screen.text("voice-skip"), "Skip, I will mark speakers by hand");

  auto& enroller = *sampleOf(screen).fedEnroller();
  press(screen, "voice-record");
  ASSERT_TRUE(waitFor(screen, [&] { return enroller.isRecording(); }));
  enroller.feed({12, 0.5});
  ASSERT_TRUE(shows(screen, "passage-time", "0:12 of 0:40"));
  EXPECT_EQ(screen.text("voice-caption"), "Recording stops by itself when the time is up");
  press(screen, "voice-record");  // stopped too early
  ASSERT_TRUE(shows(screen, "voice-failure",
                    "That was too short to learn your voice, and it was not kept. Read for at least 30 seconds."));
  ASSERT_TRUE(waitFor(screen, [&] { return enroller.samplesCancelled() == 1; }));
  EXPECT_EQ(screen.text("passage-time"), "0:00 of 0:40");

  press(screen, "voice-record");
  ASSERT_TRUE(waitFor(screen, [&] { return enroller.isRecording(); }));
  ASSERT_TRUE(waitFor(screen, [&] { return !visible(screen, "voice-failure"); }));
  enroller.feed({20, 0.4});
  ASSERT_TRUE(shows(screen, "passage-time", "0:20 of 0:40"));
  enroller.feed({40.4, 0.6});  // the full length ends it by itself

  ASSERT_TRUE(showsStep(screen, SetupStep::done));
  EXPECT_EQ(enroller.samplesKept(), 1);
  EXPECT_EQ(screen.text("done-sentence"),
            "Your voice sample is saved on this computer. You can record it again in Settings.");
  EXPECT_EQ(screen.text("checklist-sentence-2"), "Your voice sample is saved");
  press(screen, "setup-start");
  ASSERT_EQ(sampleOf(screen).results().size(), 1u);
  EXPECT_TRUE(sampleOf(screen).results()[0].hasVoiceSample);
  EXPECT_EQ(sampleOf(screen).results()[0].appUse, AppUse::therapy);
}
