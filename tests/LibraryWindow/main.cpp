#include <QCoreApplication>

#include <gtest/gtest.h>

// The models need an application for their signals and timers.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
