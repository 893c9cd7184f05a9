// What the server keeps apart: one account's rows are invisible and
// untouchable to another account's role, whatever SQL it sends; quotas are
// the administrator's; large payloads live beside their records.
#include "CloudConformance/CloudDevices.hpp"
#include "PrivateServer.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerSchema.hpp"

namespace tolva::ServerCloud::Testing {
namespace {

using TolvaSync::CloudEvent;
using TolvaSync::Testing::Device;
using TolvaSync::Testing::sealed;

class ServerIsolationTest : public ::testing::Test {
 protected:
  PrivateServer* server = PrivateServer::shared();
  TestSecrets secrets;
  ServerAccount first;
  ServerAccount second;

  void SetUp() override {
    if (!server) GTEST_SKIP() << "the PostgreSQL server programs are missing";
    first = server->newAccount(*secrets.store);
    second = server->newAccount(*secrets.store);
  }
  Device device(const ServerAccount& account) {
    Device device{std::make_shared<ServerCloudDatabase>(account, secrets.store, TolvaCore::Uuid::random())};
    device.database->start(device.delegate, std::nullopt);
    return device;
  }
  std::int64_t count(ServerConnection& session, const std::string& sql, const std::vector<SqlParameter>& values = {}) {
    return session.run(sql, values).integer(0, 0);
  }
  // Whether the statement is refused by the server.
  static bool refused(ServerConnection& session, const std::string& sql, const std::vector<SqlParameter>& values = {}) {
    try {
      session.run(sql, values);
    } catch (const ServerCloudError& error) {
      return error.kind() == ServerCloudError::Kind::requestFailed;
    }
    return false;
  }
};

TEST_F(ServerIsolationTest, AnotherAccountSeesNothingOfTheFirstThroughTheCloudDatabase) {
  auto mine = device(first);
  mine.send({sealed("secret", {1, 2, 3})});
  mine.database->writeKeyCheck({9});

  auto theirs = device(second);
  EXPECT_FALSE(theirs.database->zoneExists());
  EXPECT_FALSE(theirs.database->readListing());
  EXPECT_FALSE(theirs.database->readKeyCheck());
  EXPECT_TRUE(TolvaSync::Testing::eventsOf<CloudEvent::Fetched>(theirs.fetch()).empty());
  // Saving under the same name makes the second account's own record.
  EXPECT_EQ(theirs.send({sealed("secret", {7})}).saved.size(), 1u);
  theirs.database->deleteLibrary();

  auto again = device(first);
  const auto fetched = TolvaSync::Testing::eventsOf<CloudEvent::Fetched>(again.fetch());
  ASSERT_EQ(fetched.size(), 1u);
  ASSERT_EQ(fetched[0].changed.size(), 1u);
  EXPECT_EQ(fetched[0].changed[0].payload, (Bytes{1, 2, 3}));
  EXPECT_EQ(again.database->readKeyCheck(), (Bytes{9}));
}

TEST_F(ServerIsolationTest, AnotherAccountsRoleCannotReadOrChangeTheRowsInSql) {
  auto mine = device(first);
  mine.send({sealed("secret", {1, 2, 3}), sealed("large", Bytes(700'000, 5))});
  mine.database->writeKeyCheck({9});
  setRecordLimit(*server->administrator(), first.role, 5);
  auto intruder = ServerConnection::open(second, *secrets.store);
  const std::vector<SqlParameter> owner = {first.role};

  for (const std::string table : {"zones", "records", "payload_files", "changes", "key_checks", "quotas"})
    EXPECT_EQ(count(*intruder, "SELECT count(*) FROM tolva." + table), 0) << table;
  EXPECT_EQ(intruder->run("UPDATE tolva.records SET payload = '\\x00' WHERE owner = $1 RETURNING name", owner).size(),
            0);
  EXPECT_EQ(intruder->run("DELETE FROM tolva.records WHERE owner = $1 RETURNING name", owner).size(), 0);
  EXPECT_EQ(intruder->run("DELETE FROM tolva.key_checks RETURNING zone").size(), 0);
  // Rows written in another account's name are refused.
  EXPECT_TRUE(refused(*intruder, "INSERT INTO tolva.zones (owner, zone) VALUES ($1, 'Stolen')", owner));
  EXPECT_TRUE(refused(*intruder,
                      "INSERT INTO tolva.changes (owner, zone, position, name, type, author) "
                      "VALUES ($1, 'Library', 99, 'x', 'Folder', gen_random_uuid())",
                      owner));
  // Quotas belong to the service.
  EXPECT_TRUE(refused(*intruder, "INSERT INTO tolva.quotas (owner, record_limit) VALUES ($1, NULL)",
                      {second.role}));

  auto administrator = server->administrator();
  EXPECT_EQ(count(*administrator, "SELECT count(*) FROM tolva.records WHERE owner = $1", owner), 2);
  EXPECT_EQ(count(*administrator, "SELECT count(*) FROM tolva.key_checks WHERE owner = $1", owner), 1);
}

TEST_F(ServerIsolationTest, ARoleThatIsNoAccountIsRefusedEverything) {
  device(first).send({sealed("secret")});
  auto administrator = server->administrator();
  administrator->runScript("REVOKE tolva_accounts FROM " + second.role);
  auto outsider = ServerConnection::open(second, *secrets.store);
  EXPECT_TRUE(refused(*outsider, "SELECT count(*) FROM tolva.records"));
  EXPECT_THROW(device(second), ServerCloudError);
}

TEST_F(ServerIsolationTest, APayloadOverTheInlineLimitIsASeparateValueUntilItShrinks) {
  auto mine = device(first);
  const auto stored = mine.send({sealed("large", Bytes(600'001, 5)), sealed("small", Bytes(600'000, 6))});
  auto administrator = server->administrator();
  const std::vector<SqlParameter> owner = {first.role};
  const auto separate = [&] {
    return count(*administrator, "SELECT count(*) FROM tolva.payload_files WHERE owner = $1", owner);
  };
  EXPECT_EQ(separate(), 1);
  EXPECT_EQ(count(*administrator, "SELECT count(*) FROM tolva.records WHERE owner = $1 AND payload IS NULL", owner), 1);

  auto shrunk = sealed("large", {1});
  shrunk.systemFields = stored.saved[0].systemFields;
  mine.send({shrunk});
  EXPECT_EQ(separate(), 0);
  mine.send({}, {{Records::SyncRecordType::folder, "small"}});
  EXPECT_EQ(count(*administrator, "SELECT count(*) FROM tolva.records WHERE owner = $1", owner), 1);
}

TEST_F(ServerIsolationTest, TheLoginNeedsTheAccountsPasswordFromTheSecretStore) {
  TestSecrets empty;
  try {
    ServerConnection::open(first, *empty.store);
    FAIL() << "logged in without a password";
  } catch (const ServerCloudError& error) {
    EXPECT_EQ(error.kind(), ServerCloudError::Kind::passwordMissing);
  }
  const std::string wrong = "not-the-password";
  empty.store->add(first.passwordItem(), {}, std::vector<std::uint8_t>(wrong.begin(), wrong.end()));
  try {
    ServerConnection::open(first, *empty.store);
    FAIL() << "logged in with a wrong password";
  } catch (const ServerCloudError& error) {
    EXPECT_EQ(error.kind(), ServerCloudError::Kind::cannotConnect);
    EXPECT_EQ(std::string(error.what()).find(wrong), std::string::npos);
  }
}

TEST_F(ServerIsolationTest, ALostSessionFailsOneRequestAndIsOpenedAgainAtTheNext) {
  auto mine = device(first);
  mine.send({sealed("before")});
  server->administrator()->run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = $1",
                               {first.role});
  EXPECT_THROW(mine.database->readKeyCheck(), ServerCloudError);
  EXPECT_TRUE(mine.database->zoneExists());
  EXPECT_EQ(mine.send({sealed("after")}).saved.size(), 1u);
}

TEST(ServerAccountTest, OnlyTheMachineItselfGoesWithoutTls) {
  const struct {
    const char* host;
    bool local;
  } cases[] = {
      {"/run/postgresql", true}, {"localhost", true},     {"127.0.0.1", true},       {"127.9.8.7", true},
      {"::1", true},             {"10.0.0.1", false},     {"db.example.org", false}, {"::ffff:127.0.0.1", false},
      {"localhost.", false},     {"128.0.0.1", false},    {"", false},
  };
  for (const auto& entry : cases) {
    const ServerAccount account{entry.host, 5432, "tolva", "someone", std::nullopt};
    EXPECT_EQ(account.isLocal(), entry.local) << entry.host;
    EXPECT_EQ(account.requiresTls(), !entry.local) << entry.host;
  }
}

}  // namespace
}  // namespace tolva::ServerCloud::Testing
