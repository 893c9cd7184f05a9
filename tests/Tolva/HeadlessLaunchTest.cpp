#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaProcess.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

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
  // The background and the empty-library text, not one flat colour.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 8u);
  EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0xf4, 0xf5, 0xf7));
  int dark = 0, accent = 0;
  for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y)
    for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x) {
      const QColor pixel(image.pixel(x, y));
      dark += pixel.lightness() < 100 && pixel.blue() - pixel.red() < 30;  // text, not the bluish mark
      accent += pixel == QColor(33, 64, 122);  // the mark in the design system's accent
    }
  EXPECT_GT(dark, 100) << "no text in the middle of the window";
  EXPECT_GT(accent, 100) << "no product mark in the middle of the window";
}
