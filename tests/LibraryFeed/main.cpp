#include <QCoreApplication>

#include <gtest/gtest.h>

// The application model and the feed need an application for their events.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
