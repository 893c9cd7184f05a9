// The conformance suite of record clouds, run against the PostgreSQL server:
// each test is a new account (database role) of a private cluster, and every
// device its own session.
#include "CloudConformance/CloudConformance.hpp"
#include "PrivateServer.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "ServerCloud/ServerSchema.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using ServerCloud::ServerCloudDatabase;
using ServerCloud::Testing::PrivateServer;

class ServerBackend final : public CloudBackend {
 public:
  explicit ServerBackend(PrivateServer& server) : server_(server), account_(server.newAccount(*secrets_.store)) {}

  std::shared_ptr<CloudDatabase> newDevice() override {
    return std::make_shared<ServerCloudDatabase>(account_, secrets_.store, TolvaCore::Uuid::random());
  }
  std::shared_ptr<CloudDatabase> sameDevice(const CloudDatabase& device) override {
    return std::make_shared<ServerCloudDatabase>(account_, secrets_.store,
                                                 dynamic_cast<const ServerCloudDatabase&>(device).id());
  }
  std::string accountName() override { return account_.role; }
  void purgeZone() override { ServerCloud::purgeLibraryZone(*server_.administrator(), account_.role); }
  void setRecordLimit(std::optional<std::int64_t> limit) override {
    ServerCloud::setRecordLimit(*server_.administrator(), account_.role, limit);
  }

 private:
  PrivateServer& server_;
  ServerCloud::Testing::TestSecrets secrets_;
  ServerCloud::ServerAccount account_;
};

std::unique_ptr<CloudBackend> makeServerBackend() {
  auto* server = PrivateServer::shared();
  if (!server) return nullptr;
  return std::make_unique<ServerBackend>(*server);
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudConformanceTest,
                         ::testing::Values(NamedBackend{"PostgreSQL", makeServerBackend}), backendName);

}  // namespace
}  // namespace tolva::TolvaSync::Testing
