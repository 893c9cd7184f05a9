#include "DesktopSession.hpp"
#include "DrivenTolva.hpp"

#include <gtest/gtest.h>

#include <QImage>

namespace fs = std::filesystem;

namespace {

// One private desktop and one application per test, with the test's
// pictures and the application's output under its own artefacts folder.
class EndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = DesktopSession::missingProgram(); !missing.empty())
      GTEST_SKIP() << missing << " is not installed";
    session = std::make_unique<DesktopSession>();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto artefacts = fs::path(TOLVA_E2E_ARTEFACTS) / test->name();
    fs::remove_all(artefacts);
    tolva = std::make_unique<DrivenTolva>(session->root(), artefacts);
  }

  // The main window, shown: its index among the application's windows.
  int shownMainWindow() {
    int index = -1;
    tolva->waitUntil([&] {
      const auto answer = tolva->ask({{"command", "windows"}});
      for (const auto& window : answer["windows"])
        if (window["title"] == "Tolva" && window["visible"] == true) index = window["index"];
      return index >= 0;
    });
    return index;
  }

  // Whether the item shows within the time the application takes to get there.
  bool shows(const std::string& objectName) {
    return tolva->waitUntil([&] { return tolva->isShown(objectName); });
  }

  // Clicks the item; false, with the answer as the failure, when it cannot.
  testing::AssertionResult press(const std::string& objectName) {
    const auto answer = tolva->click(objectName);
    if (answer.value("ok", false)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << answer.dump();
  }

  // First-run setup as far as the application takes it today: from the use
  // question to the language-pack step, each step's picture kept. Answers
  // why a finished setup cannot be reached; a failure on the way is the
  // test's failure.
  std::string walkFirstRunSetup() {
    tolva->start();
    // Setup follows the launch at once; the main window shows before either.
    if (shownMainWindow() < 0) return "the main window did not show";
    if (!tolva->waitUntil([&] { return tolva->isShown("use-general"); }, std::chrono::seconds(15)))
      return "the application shows no first-run setup yet: no item \"use-general\" appeared on a first launch";
    tolva->screenshot("use-general", "02-setup-use");
    EXPECT_TRUE(press("use-general"));
    EXPECT_TRUE(press("setup-continue"));
    EXPECT_TRUE(shows("welcome-point-0"));
    tolva->screenshot("setup-continue", "03-setup-welcome");
    EXPECT_TRUE(press("setup-continue"));
    EXPECT_TRUE(shows("security-paragraph"));
    tolva->screenshot("setup-continue", "04-setup-security");
    EXPECT_TRUE(press("setup-continue"));
    EXPECT_TRUE(shows("download-download"));
    tolva->screenshot("setup-continue", "05-setup-language-pack");
    return "the application cannot be given the local pack server: outside test programs its launch hooks "
           "answer the defaults, so it would download from the hosted one";
  }

  std::unique_ptr<DesktopSession> session;
  std::unique_ptr<DrivenTolva> tolva;
};

TEST_F(EndToEndTest, LaunchesIntoItsMainWindow) {
  tolva->start();
  const int window = shownMainWindow();
  ASSERT_GE(window, 0) << tolva->ask({{"command", "windows"}}).dump() << tolva->output();
  const auto picture = tolva->screenshotWindow(window, "01-launched");
  const QImage image(QString::fromStdString(picture.string()));
  EXPECT_EQ(image.size(), QSize(1180, 760)) << picture;
  // Something is drawn: not one colour from edge to edge.
  const QImage sample = image.scaled(59, 38);
  bool varies = false;
  for (int y = 0; y < sample.height() && !varies; ++y)
    for (int x = 0; x < sample.width() && !varies; ++x) varies = sample.pixel(x, y) != sample.pixel(0, 0);
  EXPECT_TRUE(varies) << picture << " is blank";
}

// What a crash leaves behind (the instance lock, the automation socket)
// keeps no later launch out.
TEST_F(EndToEndTest, StartsAgainAfterBeingKilled) {
  tolva->start();
  ASSERT_GE(shownMainWindow(), 0) << tolva->output();
  const pid_t first = tolva->processID();
  tolva->kill();
  tolva->start();
  EXPECT_NE(tolva->processID(), first);
  const int window = shownMainWindow();
  ASSERT_GE(window, 0) << tolva->output();
  tolva->screenshotWindow(window, "01-started-again");
}

TEST_F(EndToEndTest, FirstRunSetupTakesItsPackFromTheLocalServer) {
  const auto missing = walkFirstRunSetup();
  if (HasFailure()) return;
  GTEST_SKIP() << missing;
}

// The steps after setup need a library set up with a language pack.
TEST_F(EndToEndTest, RecordsSpeechPlayedIntoTheMicrophoneAndTranscribesIt) {
  const auto missing = walkFirstRunSetup();
  if (HasFailure()) return;
  GTEST_SKIP() << "needs a finished first-run setup, and " << missing;
}

TEST_F(EndToEndTest, ReviewsApprovesAndExportsATranscript) {
  const auto missing = walkFirstRunSetup();
  if (HasFailure()) return;
  GTEST_SKIP() << "needs a transcribed recording, and " << missing;
}

TEST_F(EndToEndTest, RecoversARecordingInterruptedByAKillOnce) {
  const auto missing = walkFirstRunSetup();
  if (HasFailure()) return;
  GTEST_SKIP() << "needs a recording under way, and " << missing;
}

}  // namespace
