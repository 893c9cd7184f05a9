#include "PrivateServer.hpp"

#include <gtest/gtest.h>

namespace tolva::ServerCloud::Testing {
namespace {

// Stops the shared cluster when the test binary ends.
struct StopAtExit : ::testing::Environment {
  std::unique_ptr<PrivateServer> server;
  void TearDown() override { server.reset(); }
};
StopAtExit* const stopAtExit = static_cast<StopAtExit*>(::testing::AddGlobalTestEnvironment(new StopAtExit));

}  // namespace

PrivateServer* PrivateServer::shared() {
  static bool tried = false;
  static std::string failure;
  if (!tried) {
    tried = true;
    if (programsPresent()) stopAtExit->server = start(failure);
  }
  // Every test that needs the server fails while it cannot start; only
  // missing programs let them skip.
  if (!failure.empty()) ADD_FAILURE() << failure;
  return stopAtExit->server.get();
}

}  // namespace tolva::ServerCloud::Testing
