#include "SyncCoordination/SyncBackend.hpp"

#include "Support/TempFolder.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

#include <gtest/gtest.h>

namespace tolva::SyncCoordination {
namespace {

using Platform::NetworkCondition;

TEST(SyncLaunchTest, NetworkNamesAreExactAndCaseSensitive) {
  const struct {
    std::string name;
    std::optional<NetworkCondition> condition;
  } cases[] = {
      {"wifi", NetworkCondition::wifi},
      {"mobile", NetworkCondition::mobile},
      {"lowData", NetworkCondition{true, false, true}},
      {"offline", NetworkCondition::offline},
      {"Offline", std::nullopt},
      {"", std::nullopt},
      {"wifi ", std::nullopt},
  };
  for (const auto& entry : cases) EXPECT_EQ(SyncLaunch::network(entry.name), entry.condition) << entry.name;
}

TEST(SyncLaunchTest, DefaultChoosesNoCloudAndNoSimulatedKeychain) {
  const SyncLaunch launch;
  EXPECT_FALSE(launch.hasCloud());
  EXPECT_FALSE(launch.fakeKeychainIsOn);
  EXPECT_EQ(launch.fakeNetwork, NetworkCondition::wifi);

  SyncLaunch constrained;
  constrained.fakeNetwork.isConstrained = true;
  EXPECT_NE(constrained, launch);
  EXPECT_EQ(SyncLaunch{}, launch);
}

struct BackendTest : ::testing::Test {
  TempFolder temp;
  AppServices::AppPaths paths{temp.path() / "root"};
  TolvaCore::Uuid device = TolvaCore::Uuid::random();
  std::shared_ptr<Vault::InMemoryLibraryKeyStore> desktopKeys = std::make_shared<Vault::InMemoryLibraryKeyStore>();
  SyncPlatform platform{[this] { return desktopKeys; }, nullptr, nullptr};
};

TEST_F(BackendTest, NoCloudGivesNoBackendAndMakesNoSyncFolder) {
  EXPECT_FALSE(buildBackend(SyncLaunch{}, paths, device, platform));
  EXPECT_FALSE(std::filesystem::exists(paths.scratch() / "sync"));
}

TEST_F(BackendTest, SimulatedCloudsKeepTheKeyInTheDesktopStoreUnlessAsked) {
  SyncLaunch launch;
  launch.cloud = SyncLaunch::InMemory{};
  launch.fakeNetwork = NetworkCondition::mobile;
  const auto backend = buildBackend(launch, paths, device, platform);
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->keys, desktopKeys);
  EXPECT_EQ(backend->network->current(), NetworkCondition::mobile);
  EXPECT_TRUE(backend->pollInterval);

  launch.fakeKeychainIsOn = true;
  const auto simulated = buildBackend(launch, paths, device, platform);
  ASSERT_TRUE(simulated);
  EXPECT_NE(simulated->keys, desktopKeys);
}

TEST_F(BackendTest, WithoutADesktopKeyStoreAndNoSimulatedKeychainThereIsNoBackend) {
  SyncLaunch launch;
  launch.cloud = SyncLaunch::SharedFolder{temp.path() / "cloud"};
  EXPECT_FALSE(buildBackend(launch, paths, device, SyncPlatform{}));
}

TEST_F(BackendTest, TwoDevicesOverOneFolderShareTheSimulatedKeychainButNotTheLeftMark) {
  SyncLaunch launch;
  launch.cloud = SyncLaunch::SharedFolder{temp.path() / "cloud"};
  launch.fakeKeychainIsOn = true;
  const AppServices::AppPaths otherPaths{temp.path() / "other"};
  const auto first = buildBackend(launch, paths, device, platform);
  const auto second = buildBackend(launch, otherPaths, TolvaCore::Uuid::random(), platform);
  ASSERT_TRUE(first && second);

  const auto key = Vault::LibraryKey::generate();
  first->keys->saveLibraryKey(key);
  EXPECT_EQ(second->keys->readLibraryKey(), key);

  first->keys->markLibraryKeyLeft();
  EXPECT_FALSE(first->keys->readLibraryKey());
  EXPECT_EQ(second->keys->readLibraryKey(), key);
  EXPECT_TRUE(std::filesystem::exists(paths.scratch() / "sync"));
}

}  // namespace
}  // namespace tolva::SyncCoordination
