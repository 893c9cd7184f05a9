// Signing this computer in to a sync server with tolva-sync-account, in a
// private session: a Secret Service and a PostgreSQL cluster of the test's
// own, the configuration and data folders in a temporary home. The desktop's
// standard platform then syncs over the account signed in, and signing out
// leaves neither the account file nor the password behind.
// GIO before Qt, whose "signals" keyword would break its headers.
#include "PrivateKeyring.hpp"

#include "AppModel/AppModel.hpp"
#include "DesktopPlatform/StandardPlatform.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "PrivateServer.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "Support/EventLoop.hpp"
#include "Support/RunProgram.hpp"
#include "Support/TempFolder.hpp"
#include "SyncAccount/AccountFile.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tolva::SyncAccount {
namespace {

namespace fs = std::filesystem;
using PlatformSecureStore::SecureStoreStatus::itemNotFound;
using PlatformSecureStore::SecureStoreStatus::success;
using ServerCloud::ServerAccount;

void run(const std::function<void(AppModel::AppModel::Done)>& operation) {
  bool done = false;
  operation([&done] { done = true; });
  ASSERT_TRUE(processEventsUntil([&done] { return done; }));
}

class SignInTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { AppModel::Testing::PrivateKeyring::start(); }
  static void TearDownTestSuite() { AppModel::Testing::PrivateKeyring::stop(); }

  void SetUp() override {
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    server = ServerCloud::Testing::PrivateServer::shared();
    if (!server) GTEST_SKIP() << "the PostgreSQL server programs are not installed";
    account = server->newAccount(*known.store);
    const auto stored = known.store->read(account.passwordItem(), "");
    ASSERT_TRUE(stored.data);
    password.assign(stored.data->begin(), stored.data->end());
  }
  void TearDown() override {
    for (const auto* item : {"master-key", "library-key"}) keyring.remove({"app.tolva.Tolva", item, false, {}});
    keyring.remove(account.passwordItem());
  }

  ProgramRun tool(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), TOLVA_BINARY_DIR "/src/Tolva/tolva-sync-account");
    return runProgram(std::move(arguments), input, home.path());
  }
  std::vector<std::string> signInArguments() const {
    return {"sign-in", "--host", account.host, "--port", std::to_string(account.port), "--database",
            account.database, "--role", account.role};
  }
  fs::path accountFile() const { return home.path() / "config" / "Tolva" / "sync-server.json"; }

  DesktopPlatform::StandardPlatform platform(std::optional<SyncCoordination::SyncLaunch> sync = {}) {
    DesktopPlatform::PlatformChoices choices;
    choices.sync = std::move(sync);
    choices.diagnostics = &diagnostics;
    choices.passwordCheck = [](std::string&) { return PlatformPamAuthentication::PasswordVerdict::accepted; };
    choices.notice = [this](const std::string& line) { notices.push_back(line); };
    return DesktopPlatform::standardPlatform(std::move(choices));
  }

  TempFolder home;
  AppCore::AppDiagnostics diagnostics{home.path() / "diagnostics", std::make_shared<Platform::LinuxSystemFacts>(),
                                      AppCore::ApplicationInfo::current()};
  ServerCloud::Testing::PrivateServer* server = nullptr;
  ServerCloud::Testing::TestSecrets known;  // the server's own record of the password
  ServerAccount account;
  std::string password;
  PlatformSecureStore::ScriptedAuthentication authentication;
  PlatformSecureStore::SecretServiceStore keyring{authentication};
  std::vector<std::string> notices;
};

TEST_F(SignInTest, ARefusedSignInSavesNothingAndSaysWhyInOneLine) {
  // A role that logs in but was never admitted as an account.
  const std::string stranger = "stranger_" + std::to_string(::getpid());
  const std::string strangerPassword = "stranger-password-51c2";
  server->administrator()->runScript("CREATE ROLE " + stranger + " LOGIN PASSWORD '" + strangerPassword + "'");
  auto asStranger = signInArguments();
  asStranger.back() = stranger;
  auto withMissingCertificate = signInArguments();
  withMissingCertificate.insert(withMissingCertificate.end(),
                                {"--root-certificate", (home.path() / "absent.pem").string()});
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string password;
    int exitCode;
    std::string said;
  };
  const Case cases[] = {
      {"a wrong password", signInArguments(), "not-the-password-7f3a", 1, "password authentication failed"},
      {"a role never admitted", asStranger, strangerPassword, 1, "ask the server's administrator to admit it"},
      {"a missing root certificate", withMissingCertificate, password, 1, "is not a file"},
      {"no password", signInArguments(), "", 1, "no password was given"},
      {"no database or role", {"sign-in", "--host", account.host}, password, 2, "sign-in needs --database"},
  };
  for (const auto& c : cases) {
    const auto ran = tool(c.arguments, c.password + "\n");
    EXPECT_EQ(ran.exitCode, c.exitCode) << c.name;
    EXPECT_NE(ran.err.find(c.said), std::string::npos) << c.name << ": " << ran.err;
    if (c.exitCode == 1) {
      EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << c.name << ": " << ran.err;
    }
    if (!c.password.empty()) {
      EXPECT_EQ((ran.out + ran.err).find(c.password), std::string::npos) << c.name;
    }
    EXPECT_FALSE(fs::exists(accountFile())) << c.name;
    EXPECT_EQ(keyring.find(account.passwordItem()), itemNotFound) << c.name;
  }
  EXPECT_EQ(keyring.find(ServerAccount{account.host, account.port, account.database, stranger, {}}.passwordItem()),
            itemNotFound);
}

TEST_F(SignInTest, TheApplicationSyncsOverTheAccountSignedInUntilSignedOut) {
  const auto signedIn = tool(signInArguments(), password + "\n");
  ASSERT_EQ(signedIn.exitCode, 0) << signedIn.err;
  ASSERT_TRUE(fs::exists(accountFile()));
  EXPECT_EQ(fs::status(accountFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(accountFile().parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(TolvaCore::readWholeFile(accountFile()).value_or("").find(password), std::string::npos);
  EXPECT_EQ(readAccountFile(accountFile()).account, account);
  const auto kept = keyring.read(account.passwordItem(), "");
  ASSERT_EQ(kept.status, success);
  EXPECT_EQ(std::string(kept.data->begin(), kept.data->end()), password);

  const auto shown = tool({"show"});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_NE(shown.out.find(account.role), std::string::npos) << shown.out;
  EXPECT_EQ((shown.out + shown.err).find(password), std::string::npos);

  {
    auto made = platform();
    auto app = std::make_unique<AppModel::AppModel>(made.platform);
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
    ASSERT_TRUE(made.sync->isAvailable());
    const auto coordinator = made.sync->coordinator();
    coordinator->service()->turnOn({});
    coordinator->service()->setRecoveryKeySaved(true);
    // The server holds the new library's key check, under this account.
    ServerCloud::ServerCloudDatabase seen(account, known.store, TolvaCore::Uuid::random());
    EXPECT_TRUE(seen.readKeyCheck());
    EXPECT_TRUE(coordinator->status().isOn);
    app.reset();
    coordinator->close();
  }
  EXPECT_TRUE(notices.empty());

  const auto signedOut = tool({"sign-out"});
  EXPECT_EQ(signedOut.exitCode, 0) << signedOut.err;
  EXPECT_FALSE(fs::exists(accountFile()));
  EXPECT_EQ(keyring.find(account.passwordItem()), itemNotFound);
  EXPECT_EQ(tool({"show"}).out, "Not signed in to a sync server.\n");

  setenv("XDG_DATA_HOME", (home.path() / "data-after").c_str(), 1);
  auto made = platform();
  AppModel::AppModel app(made.platform);
  run([&](auto done) { app.launch(done); });
  EXPECT_FALSE(made.sync->isAvailable());
}

TEST_F(SignInTest, SigningInAgainReplacesTheAccountAndDropsItsPassword) {
  ASSERT_EQ(tool(signInArguments(), password + "\n").exitCode, 0);
  const auto second = server->newAccount(*known.store);
  const auto secondPassword = known.store->read(second.passwordItem(), "");
  ASSERT_TRUE(secondPassword.data);
  auto arguments = signInArguments();
  arguments.back() = second.role;
  const auto ran = tool(arguments, std::string(secondPassword.data->begin(), secondPassword.data->end()) + "\n");
  ASSERT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(readAccountFile(accountFile()).account, second);
  EXPECT_EQ(keyring.find(account.passwordItem()), itemNotFound);
  EXPECT_EQ(keyring.find(second.passwordItem()), success);
  EXPECT_EQ(tool({"sign-out"}).exitCode, 0);
  EXPECT_EQ(keyring.find(second.passwordItem()), itemNotFound);
}

TEST_F(SignInTest, AnExplicitChoiceWinsAndAnUnsafeFileIsIgnoredWithOneLine) {
  writeAccountFile(accountFile(), account);
  {
    auto made = platform(SyncCoordination::SyncLaunch{});
    AppModel::AppModel app(made.platform);
    run([&](auto done) { app.launch(done); });
    EXPECT_FALSE(made.sync->isAvailable()) << "the run chose no cloud";
  }
  fs::permissions(accountFile(), fs::perms::others_read, fs::perm_options::add);
  setenv("XDG_DATA_HOME", (home.path() / "data-unsafe").c_str(), 1);
  auto made = platform();
  AppModel::AppModel app(made.platform);
  run([&](auto done) { app.launch(done); });
  EXPECT_FALSE(made.sync->isAvailable());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(accountFile().string()), std::string::npos) << notices[0];
  EXPECT_EQ(notices[0].find(account.role), std::string::npos) << "the line quotes the file's content";
}

}  // namespace
}  // namespace tolva::SyncAccount
