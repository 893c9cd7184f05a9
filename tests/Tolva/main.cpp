#include <gtest/gtest.h>

#include <QApplication>

// The single-instance server answers through the main thread's event loop;
// the tray's menus need a widget application, drawn offscreen.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
