#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

// The application model's answers arrive through the main thread's event
// loop; the shared diagnostics keep nothing under test.
int main(int argc, char** argv) {
  setenv("TOLVA_UNDER_TEST", "1", 1);
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
