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

}  // namespace
