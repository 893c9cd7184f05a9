#include "KeysUI/PairingNewDevice.hpp"
#include "KeysUI/Quick/EnginePairingCalls.hpp"

#include "PairingTestSupport.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tolva::KeysUI {
namespace {

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "KeysUITests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Lets every call finish its work and deliver what it ended with.
void settle(ScreenRuntime::EngineCalls& pool) {
  pool.waitForWorkers();
  QCoreApplication::processEvents();
}

TEST(EnginePairingCalls, AnswersReachTheModelOnTheMainThreadOnlyWhileItsOwnerLives) {
  application();
  ScreenRuntime::EngineCalls pool;
  auto service = std::make_shared<Testing::ScriptedService>();
  service->requests.push_back(std::string("ASK-1"));
  service->requests.push_back(std::string("ASK-2"));

  QObject owner;
  PairingNewDevice model(service, std::make_shared<EnginePairingCalls>(pool, &owner));
  model.start();
  EXPECT_TRUE(model.isWorking());
  settle(pool);
  EXPECT_FALSE(model.isWorking());
  EXPECT_EQ(model.requestCode(), "ASK-1");

  // An answer that comes after the owner went away is dropped.
  auto gone = std::make_unique<QObject>();
  PairingNewDevice orphan(service, std::make_shared<EnginePairingCalls>(pool, gone.get()));
  orphan.start();
  gone.reset();
  settle(pool);
  EXPECT_EQ(service->requestCalls, 2);
  EXPECT_FALSE(orphan.requestCode());
}

}  // namespace
}  // namespace tolva::KeysUI
