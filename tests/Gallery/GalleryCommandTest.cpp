#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

namespace {

struct Run {
  int exitCode;
  QString out, err;
};

Run gallery(const QStringList& arguments) {
  QProcess process;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(environment);
  process.start(TOLVA_GALLERY, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

TEST(GalleryCommandTest, ListsTheDesignScreens) {
  const auto run = gallery({"--list"});
  EXPECT_EQ(run.exitCode, 0);
  for (const auto* name : {"design.palette", "design.controls", "design.motion", "design.logo", "design.speakers"})
    EXPECT_TRUE(run.out.split('\n').contains(name)) << name;
}

TEST(GalleryCommandTest, RendersAScreenToAPngWithoutADisplay) {
  TempFolder folder;
  const auto file = QString::fromStdString((folder.path() / "controls.png").string());
  const auto run = gallery({"design.controls", "--appearance", "dark", "--size", "640x480", "--output", file});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), file);
  const QImage image(file);
  EXPECT_EQ(image.size(), QSize(640, 480));
  EXPECT_FALSE(image.allGray());
}

TEST(GalleryCommandTest, NamesAnUnknownScreen) {
  TempFolder folder;
  const auto run = gallery({"design.nothing", "--output", QString::fromStdString((folder.path() / "x.png").string())});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("No screen is named \"design.nothing\".")) << run.err.toStdString();
}
