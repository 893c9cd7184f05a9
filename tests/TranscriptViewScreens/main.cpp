#include <gtest/gtest.h>

#include <QGuiApplication>

// The screens draw on the offscreen platform; the review model's answers and
// the playback clock arrive through the main thread's event loop.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
