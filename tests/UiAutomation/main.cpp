#include <gtest/gtest.h>

#include <QGuiApplication>

// The server answers through the main thread's event loop; the scenes are
// drawn offscreen, without a display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
