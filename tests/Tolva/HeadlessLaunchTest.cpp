#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaProcess.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace fs = std::filesystem;

// Without a display the application explains itself and draws its main
// window into a picture, rather than failing somewhere inside Qt.
TEST(HeadlessLaunchTest, SaysThereIsNoDisplayAndDrawsTheMainWindowIntoAPicture) {
  TempFolder runtime;
  fs::permissions(runtime.path(), fs::perms::owner_all);
  QProcess tolva;
  startTolva(tolva, runtime.path());
  ASSERT_TRUE(tolva.waitForFinished(30'000));
  const auto out = tolva.readAllStandardOutput().toStdString();
  const auto err = tolva.readAllStandardError().toStdString();
  ASSERT_EQ(tolva.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(tolva.exitCode(), 0) << err;

  const auto picture = runtime.path() / "app.tolva.Tolva" / "main-window.png";
  EXPECT_EQ(out, picture.string() + "\n");
  EXPECT_EQ(err,
            "There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set), so Tolva drew its "
            "main window into " +
                picture.string() + " instead.\n");
  EXPECT_EQ(fs::status(picture).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const QImage image(QString::fromStdString(picture.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1180, 760));
  // The main window as it first appears: the product mark in the design
  // system's accent, in the middle of the background.
  EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0xf4, 0xf5, 0xf7));
  int accent = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool middle = std::abs(x - image.width() / 2) < 60 && std::abs(y - image.height() / 2) < 60;
      if (QColor(image.pixel(x, y)) == QColor(0xf4, 0xf5, 0xf7)) continue;
      (middle ? accent : outside) += 1;
    }
  EXPECT_GT(accent, 300) << "no product mark in the middle of the window";
  EXPECT_EQ(outside, 0) << "something besides the mark was drawn";
}
