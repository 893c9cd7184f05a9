#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

// The speed recheck delivers its outcomes through the main thread's event loop.
// The shared diagnostics keep nothing while tests run.
int main(int argc, char** argv) {
  setenv("TOLVA_UNDER_TEST", "1", 1);
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
