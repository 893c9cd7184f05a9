// Two devices of one account on a private PostgreSQL cluster: their library
// records travel through the server's record tables and their sound through
// its sound parts.
#include <gtest/gtest.h>

#include "ServerCloud/PrivateServer.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "ServerCloud/ServerSchema.hpp"
#include "ServerCloud/ServerSoundDatabase.hpp"
#include "SoundTransfer/SoundDevice.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using Kind = SoundTransferError::Kind;
using Records::SoundState;
using ServerCloud::ServerCloudDatabase;
using ServerCloud::ServerSoundDatabase;
using ServerCloud::Testing::PrivateServer;

Kind failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const SoundTransferError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no SoundTransferError";
  return Kind::notFound;
}

// An account of the shared cluster and one device on it.
struct Account {
  explicit Account(PrivateServer& server) : server(server) {}
  PrivateServer& server;
  ServerCloud::Testing::TestSecrets secrets;
  ServerCloud::ServerAccount account = server.newAccount(*secrets.store);

  std::unique_ptr<SoundDevice> device(std::shared_ptr<KeyStoreHolder> keys = nullptr) {
    return std::make_unique<SoundDevice>(
        std::make_shared<ServerCloudDatabase>(account, secrets.store, Uuid::random()),
        std::make_shared<ServerSoundDatabase>(account, secrets.store), std::move(keys));
  }
  std::shared_ptr<ServerSoundDatabase> sound() {
    return std::make_shared<ServerSoundDatabase>(account, secrets.store);
  }
  void setSoundByteLimit(std::optional<std::int64_t> limit) {
    ServerCloud::setSoundByteLimit(*server.administrator(), account.role, limit);
  }
};

class ServerSoundTransferTest : public ::testing::Test {
 protected:
  PrivateServer* server = PrivateServer::shared();
  std::unique_ptr<Account> account;
  std::unique_ptr<SoundDevice> a, b;
  const std::string big = pattern(3 * 1'048'576 / 2);
  const std::string small = pattern(700, 2);

  void SetUp() override {
    if (!server) GTEST_SKIP() << "the PostgreSQL server programs are not installed";
    account = std::make_unique<Account>(*server);
    a = account->device();
    b = account->device(a->sharingKeys());
    a->engine->turnOn();
    b->engine->turnOn();
  }
  void syncBoth() {
    a->engine->sync();
    b->engine->sync();
  }
};

TEST_F(ServerSoundTransferTest, ARecordingTravelsInPartsAndSurvivesDamagedDownloads) {
  const auto recording = a->record({{"t0-0.caf", big}, {"t0-1.caf", small}});
  a->transfer->runRounds();
  EXPECT_EQ(a->transfer->progress().activity, Activity::idle);
  EXPECT_EQ(a->summary(recording).partsInCloud, 2);
  syncBoth();
  EXPECT_EQ(b->store->soundState(recording), SoundState::inCloud);

  int downloads = 0;
  b->hooks->afterDownload = [&](const fs::path& file) {
    if (downloads++ == 0) damage(file);
  };
  b->transfer->fetchSound(recording, std::nullopt);
  EXPECT_EQ(downloads, 3);  // the first part twice
  EXPECT_EQ(b->read(recording, "t0-0.caf"), big);
  EXPECT_EQ(b->read(recording, "t0-1.caf"), small);
  EXPECT_EQ(b->store->soundState(recording), SoundState::here);

  const auto spoilt = a->record({{"t0-0.caf", small}});
  a->transfer->runRounds();
  syncBoth();
  b->hooks->afterDownload = [](const fs::path& file) { damage(file); };
  EXPECT_EQ(failureOf([&] { b->transfer->fetchSound(spoilt, std::nullopt); }), Kind::damaged);
  EXPECT_TRUE(b->filesOf(spoilt).empty());  // neither the part nor its ".arriving" file
  EXPECT_EQ(b->transfer->partStatuses(spoilt), 0);
}

TEST_F(ServerSoundTransferTest, TheAccountsSoundQuotaHoldsUploadsBackUntilTheWaitIsOver) {
  const auto recording = a->record({{"t0-0.caf", small}});
  account->setSoundByteLimit(500);
  a->transfer->runRounds();
  EXPECT_EQ(a->transfer->progress().activity, Activity::storageFull);
  EXPECT_EQ(a->summary(recording).partsInCloud, 0);
  account->setSoundByteLimit(1000);
  a->later(899);
  a->transfer->runRounds();
  EXPECT_EQ(a->transfer->progress().activity, Activity::storageFull);
  a->later(1);
  a->transfer->runRounds();
  EXPECT_EQ(a->summary(recording).partsInCloud, 1);

  const auto over = a->record({{"t0-0.caf", small}});  // 1,400 bytes in all would go over the quota
  a->transfer->wake(true);
  EXPECT_EQ(a->transfer->progress().activity, Activity::storageFull);
  EXPECT_EQ(a->summary(over).partsInCloud, 0);
}

TEST_F(ServerSoundTransferTest, PartsAreTheAccountsOwnAndRemovedOnesLeaveTheServer) {
  const auto recording = a->record({{"t0-0.caf", small}});
  a->transfer->runRounds();
  const auto name = a->partNames(recording).at(0);
  TempFolder folder;

  Account stranger(*server);
  EXPECT_EQ(failureOf([&] { stranger.sound()->download(name, folder.path() / "x", [](double) {}); }),
            Kind::notFound);
  stranger.sound()->deleteParts({name});
  account->sound()->download(name, folder.path() / "x", [](double) {});

  a->store->deleteSession(recording, a->later(1));
  a->transfer->runRounds();
  EXPECT_TRUE(a->store->soundRemovals().empty());
  EXPECT_EQ(failureOf([&] { account->sound()->download(name, folder.path() / "y", [](double) {}); }),
            Kind::notFound);
}

TEST_F(ServerSoundTransferTest, DeletingTheLibraryZoneTakesItsSoundWithIt) {
  const auto recording = a->record({{"t0-0.caf", small}});
  a->transfer->runRounds();
  const auto name = a->partNames(recording).at(0);
  TempFolder folder;
  ServerCloud::purgeLibraryZone(*server->administrator(), account->account.role);
  EXPECT_EQ(failureOf([&] { account->sound()->download(name, folder.path() / "x", [](double) {}); }),
            Kind::notFound);
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
