// Two processes, each a device with its own record store and vault, sync one
// library: once through a shared folder, once through the PostgreSQL server.
// They share the library key through the shared-folder keychain and nothing
// else; each process opens the cloud for itself.
#include "PrivateServer.hpp"
#include "Records/StoreFixture.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"
#include "SharedFolderCloud/SharedFolderKeychain.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "TolvaSync/InMemoryCloudDatabase.hpp"
#include "TolvaSync/SyncEngine.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tolva::ServerCloud::Testing {
namespace {

using namespace std::chrono_literals;
using TolvaSync::CloudDatabase;
using TolvaSync::SyncStart;

// How a device process makes its cloud database.
using CloudMaker = std::function<std::shared_ptr<CloudDatabase>()>;

enum class Role { first, second };

// Exit codes of a device process: what went wrong, for the parent to report.
enum Outcome : int { done = 0, noStart = 10, noKey = 11, noJoin = 12, neverArrived = 13, failed = 14 };

bool holdsFolderNamed(Records::RecordsStore& store, const std::string& name) {
  for (const auto& folder : store.folders())
    if (folder.name == name) return true;
  return false;
}

// One device: makes a folder of its own and syncs until the other device's
// folder arrived. The first starts the library; the second waits for its key
// and joins. Runs in a child process, so it answers an exit code.
int runDevice(Role role, const CloudMaker& makeCloud, const std::filesystem::path& sharedKeys,
              const std::filesystem::path& ownFolder) {
  try {
    Records::Testing::Library library;
    auto keys = std::make_shared<SharedFolderCloud::SharedFolderKeychain>(sharedKeys, ownFolder);
    auto database = makeCloud();
    auto clock = std::make_shared<TolvaCore::ManualClock>(TolvaCore::Date{800'000'000});
    const std::shared_ptr<Records::RecordsStore> store(library.store.get(), [](Records::RecordsStore*) {});
    auto engine = TolvaSync::SyncEngine::make(store, keys, database, clock, [](const auto&) {});
    const auto deadline = std::chrono::steady_clock::now() + 60s;

    if (role == Role::first) {
      if (engine->turnOn().kind != SyncStart::Kind::started) return noStart;
    } else {
      while (!keys->readLibraryKey() || !database->readKeyCheck()) {
        if (std::chrono::steady_clock::now() > deadline) return noKey;
        std::this_thread::sleep_for(50ms);
      }
      if (engine->turnOn().kind != SyncStart::Kind::joined) return noJoin;
    }
    const std::string mine = role == Role::first ? "Made by first" : "Made by second";
    const std::string theirs = role == Role::first ? "Made by second" : "Made by first";
    store->createFolder(TolvaCore::FolderKind::patient, "P-" + mine, mine, "en", {}, std::nullopt, "",
                        TolvaCore::Uuid::random(), clock->currentDate());
    while (!holdsFolderNamed(*store, theirs)) {
      if (std::chrono::steady_clock::now() > deadline) return neverArrived;
      engine->sync();
      std::this_thread::sleep_for(50ms);
    }
    engine->sync();  // what this device made goes out before it ends
    return done;
  } catch (const std::exception&) {
    return failed;
  }
}

struct Transport {
  std::string name;
  // Null when the transport cannot run here. Called in the parent.
  std::function<std::optional<CloudMaker>(const std::filesystem::path& folder)> prepare;
};

void PrintTo(const Transport& transport, std::ostream* out) { *out << transport.name; }

class TwoProcessSyncTest : public ::testing::TestWithParam<Transport> {
 protected:
  std::filesystem::path folder;
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolva-two-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_P(TwoProcessSyncTest, EachDeviceReceivesWhatTheOtherMade) {
  const auto makeCloud = GetParam().prepare(folder);
  if (!makeCloud) GTEST_SKIP() << GetParam().name << " cannot run here";
  std::vector<pid_t> devices;
  for (const auto role : {Role::first, Role::second}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
      ::_exit(runDevice(role, *makeCloud, folder / "keys", folder / (role == Role::first ? "first" : "second")));
    devices.push_back(pid);
  }
  for (const auto pid : devices) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), done) << "device process " << pid;
  }
}

std::optional<CloudMaker> throughSharedFolder(const std::filesystem::path& folder) {
  return CloudMaker([cloud = folder / "cloud"] {
    return std::make_shared<TolvaSync::InMemoryCloudDatabase>(SharedFolderCloud::openCloudInFolder(cloud),
                                                              TolvaCore::Uuid::random());
  });
}

std::optional<CloudMaker> throughServer(const std::filesystem::path&) {
  auto* server = PrivateServer::shared();
  if (!server) return std::nullopt;
  // The secret store is copied into each device process with its password.
  auto secrets = std::make_shared<TestSecrets>();
  const auto account = server->newAccount(*secrets->store);
  return CloudMaker([secrets, account] {
    return std::make_shared<ServerCloudDatabase>(account, secrets->store, TolvaCore::Uuid::random());
  });
}

INSTANTIATE_TEST_SUITE_P(Transports, TwoProcessSyncTest,
                         ::testing::Values(Transport{"SharedFolder", throughSharedFolder},
                                           Transport{"PostgreSQL", throughServer}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolva::ServerCloud::Testing
