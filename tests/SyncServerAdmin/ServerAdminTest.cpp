// Preparing a sync server with tolva-sync-server against a PostgreSQL
// cluster of the test's own: each test gets a database owned by a practice
// administrator who logs in with a password (read from standard input), as
// on a real server; the cluster's superuser logs in without one.
// GIO before anything that uses the word "signals".
#include "PrivateKeyring.hpp"

#include "PrivateServer.hpp"
#include "Support/RunProgram.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tolva::SyncServerAdmin {
namespace {

using ServerCloud::ServerConnection;

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class ServerAdminTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { AppModel::Testing::PrivateKeyring::start(); }
  static void TearDownTestSuite() { AppModel::Testing::PrivateKeyring::stop(); }

  void SetUp() override {
    setenv("XDG_DATA_HOME", (scratch.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch.path() / "config").c_str(), 1);
    server = ServerCloud::Testing::PrivateServer::shared();
    if (!server) GTEST_SKIP() << "the PostgreSQL server programs are not installed";
    static int made = 0;
    const auto suffix = std::to_string(::getpid()) + "_" + std::to_string(++made);
    administrator = "practice_admin_" + suffix;
    database = "practice_" + suffix;
    administratorPassword = TolvaCore::lowerHex(TolvaCore::secureRandomBytes(16));
    // Names and password are made here: digits, letters and "_".
    auto superuser = server->administrator();
    superuser->runScript("CREATE ROLE " + administrator + " LOGIN CREATEROLE PASSWORD '" + administratorPassword +
                         "'");
    superuser->run("CREATE DATABASE " + database + " OWNER " + administrator);
  }

  ProgramRun command(const char* program, std::vector<std::string> arguments, const std::string& input) {
    arguments.insert(arguments.begin(), std::string(TOLVA_BINARY_DIR "/src/Tolva/") + program);
    return runProgram(std::move(arguments), input, scratch.path());
  }
  ProgramRun serverTool(std::vector<std::string> arguments, const std::string& input) {
    return command("tolva-sync-server", std::move(arguments), input);
  }
  std::vector<std::string> as(const char* verb, const std::string& user) const {
    return {verb, "--host", server->socketFolder().string(), "--port", std::to_string(server->port), "--database",
            database, "--user", user};
  }
  std::vector<std::string> admitting(const std::string& role) const {
    auto arguments = as("admit", administrator);
    arguments.insert(arguments.end(), {"--role", role});
    return arguments;
  }
  // The cluster's superuser in the test's database, past row-level security.
  std::unique_ptr<ServerConnection> superuser() const {
    return ServerConnection::openLocal(server->socketFolder().string(), server->port, database,
                                       ServerCloud::Testing::PrivateServer::administratorRole);
  }
  bool installed() const { return superuser()->run("SELECT 1 FROM pg_namespace WHERE nspname = 'tolva'").size() == 1; }
  // Granted the accounts' group itself (a superuser is a member of every role).
  bool admitted(const std::string& role) const {
    return superuser()
        ->run("SELECT 1 FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member JOIN pg_roles g ON g.oid = m.roleid "
              "WHERE r.rolname = $1 AND g.rolname = 'tolva_accounts'",
              {role})
        .size() == 1;
  }
  void createRole(const std::string& name, const std::string& attributes) {
    auto session = superuser();
    session->runScript("CREATE ROLE " + session->quoteIdentifier(name) + " " + attributes);
  }

  TempFolder scratch;
  ServerCloud::Testing::PrivateServer* server = nullptr;
  std::string administrator;
  std::string database;
  std::string administratorPassword;
};

TEST_F(ServerAdminTest, InstallingMakesTheTablesAndAgainKeepsWhatTheyHold) {
  const auto first = serverTool(as("install", administrator), administratorPassword + "\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_NE(first.out.find("installed"), std::string::npos) << first.out;
  ASSERT_TRUE(installed());
  superuser()->run("INSERT INTO tolva.zones (owner, zone) VALUES ('someone', 'library')");

  const auto again = serverTool(as("install", administrator), administratorPassword + "\n");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.err, "") << "the server's notices are not shown";
  // The superuser logs in over the socket without a password: nothing is read.
  const auto bySuperuser = serverTool(as("install", ServerCloud::Testing::PrivateServer::administratorRole), "");
  EXPECT_EQ(bySuperuser.exitCode, 0) << bySuperuser.err;
  EXPECT_EQ(superuser()->run("SELECT 1 FROM tolva.zones WHERE owner = 'someone'").size(), 1);
  EXPECT_EQ((first.out + first.err + again.out + again.err).find(administratorPassword), std::string::npos);
}

TEST_F(ServerAdminTest, AnAdmittedRoleSignsInWithTheAccountCommand) {
  ASSERT_EQ(serverTool(as("install", administrator), administratorPassword + "\n").exitCode, 0);
  const auto role = "therapist_" + database;
  const std::string password = "therapist-password-2b9e";
  createRole(role, "LOGIN PASSWORD '" + password + "'");
  const std::vector<std::string> signIn = {"sign-in",  "--host", server->socketFolder().string(), "--database",
                                           database,   "--role", role};
  EXPECT_EQ(command("tolva-sync-account", signIn, password + "\n").exitCode, 1) << "not admitted yet";

  const auto admit = serverTool(admitting(role), administratorPassword + "\n");
  ASSERT_EQ(admit.exitCode, 0) << admit.err;
  EXPECT_NE(admit.out.find(role), std::string::npos) << admit.out;
  const auto signedIn = command("tolva-sync-account", signIn, password + "\n");
  EXPECT_EQ(signedIn.exitCode, 0) << signedIn.err;
  EXPECT_EQ(command("tolva-sync-account", {"sign-out"}, "").exitCode, 0);
}

TEST_F(ServerAdminTest, AdmittingQuotesTheRoleAndRefusesRolesOutsideRowSecurity) {
  ASSERT_EQ(serverTool(as("install", administrator), administratorPassword + "\n").exitCode, 0);
  // Spliced in unquoted, or quoted by hand, this name breaks the statement.
  const auto odd = "o'brien\"; DROP SCHEMA tolva CASCADE; --" + database;
  createRole(odd, "LOGIN");
  const auto admit = serverTool(admitting(odd), administratorPassword + "\n");
  EXPECT_EQ(admit.exitCode, 0) << admit.err;
  EXPECT_TRUE(admitted(odd));

  const auto noLogin = "group_" + database;
  createRole(noLogin, "NOLOGIN");
  const auto bypassing = "auditor_" + database;
  createRole(bypassing, "LOGIN BYPASSRLS");
  struct Case {
    std::string role;
    std::string said;
  };
  const Case cases[] = {
      {"nobody\"; DROP SCHEMA tolva CASCADE; --", "there is no such role"},
      {ServerCloud::Testing::PrivateServer::administratorRole, "superuser or bypasses row-level security"},
      {bypassing, "superuser or bypasses row-level security"},
      {noLogin, "cannot log in"},
  };
  for (const auto& c : cases) {
    const auto ran = serverTool(admitting(c.role), administratorPassword + "\n");
    EXPECT_EQ(ran.exitCode, 1) << c.role;
    EXPECT_NE(ran.err.find(c.said), std::string::npos) << c.role << ": " << ran.err;
    EXPECT_EQ(lines(ran.err), 1) << ran.err;
    EXPECT_FALSE(admitted(c.role)) << c.role;
  }
  EXPECT_TRUE(installed());
}

TEST_F(ServerAdminTest, AWrongAdministratorPasswordFailsInOneLineAndChangesNothing) {
  const auto role = "therapist_" + database;
  createRole(role, "LOGIN");
  const std::string wrong = "not-the-password-4c1d";
  for (const auto& [arguments, input] : {std::pair{as("install", administrator), wrong + "\n"},
                                         std::pair{admitting(role), wrong + "\n"},
                                         std::pair{as("install", administrator), std::string()}}) {
    const auto ran = serverTool(arguments, input);
    EXPECT_EQ(ran.exitCode, 1) << arguments[0];
    EXPECT_EQ(lines(ran.err), 1) << ran.err;
    EXPECT_NE(ran.err.find("cannot log in as " + administrator), std::string::npos) << ran.err;
    EXPECT_EQ((ran.out + ran.err).find(wrong), std::string::npos);
  }
  EXPECT_FALSE(installed());
  EXPECT_FALSE(admitted(role));
}

}  // namespace
}  // namespace tolva::SyncServerAdmin
