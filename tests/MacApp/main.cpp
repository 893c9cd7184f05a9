#include <gtest/gtest.h>

#include <QCoreApplication>

// The model's answers and timers arrive through the main thread's event loop.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
