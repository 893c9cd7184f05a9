#include "AppCore/InstalledPacks.hpp"
#include "AppCore/PackServer.hpp"
#include "AppCore/PreparationFixture.hpp"
#include "Platform/Preferences/Preferences.hpp"

#include <gtest/gtest.h>

namespace tolva::AppCore {
namespace {

using LanguagePacks::LanguagePack;
using LanguagePacks::PackSource;
using LanguagePacks::PackState;
using SettingsUI::DownloadStop;
using SettingsUI::PackDownloadError;
using SettingsUI::PackDownloadFailure;
using testing::PackServer;

class InstalledPacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::publishPack(served.path() / "tiny", {{"config.json", testing::randomBytes(2000, 3)},
                                                  {"model.safetensors", testing::randomBytes(300'000, 4)}});
    pack.id = "tiny-en";
    pack.modelID = "tiny";
    pack.approximateBytes = 302'000;
    pack.source.value = PackSource::Hosted{"https://example.invalid", "tiny"};
  }

  InstalledPacks packs(const PackServer& server, std::optional<std::int64_t> free = std::nullopt) {
    auto downloader = std::make_shared<NetworkPackDownloader>(NetworkPackDownloader::Configuration{
        .connection = connection, .transfers = transfers, .developmentServer = server.url(), .client = server.client()});
    return InstalledPacks({.library = library,
                           .downloader = downloader,
                           .connection = connection,
                           .freeSpace = [free] { return free; },
                           .speeds = speeds});
  }

  PackDownloadFailure failureOf(InstalledPacks& installed) {
    try {
      installed.download(pack, {});
    } catch (const PackDownloadError& error) {
      return error.failure;
    }
    ADD_FAILURE() << "the download did not fail";
    return DownloadStop::failed;
  }

  TempFolder served, local;
  LanguagePack pack;
  std::shared_ptr<LanguagePacks::PackLibrary> library =
      std::make_shared<LanguagePacks::PackLibrary>(local.path() / "packs", "test build");
  std::shared_ptr<ConnectionMemory> connection = std::make_shared<ConnectionMemory>();
  std::shared_ptr<BackgroundTransfers> transfers = std::make_shared<BackgroundTransfers>(local.path() / "packs");
  std::shared_ptr<SpeedRecords> speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
};

TEST_F(InstalledPacksTest, ADownloadedPackIsInstalledAndRemovedWithItsSpeed) {
  PackServer server(served.path());
  auto installed = packs(server);
  std::vector<SettingsUI::PackDownloadProgress> reports;
  installed.download(pack, [&](const SettingsUI::PackDownloadProgress& progress) { reports.push_back(progress); });
  EXPECT_TRUE(std::holds_alternative<PackState::NeedsPreparation>(installed.state(pack).value) ||
              std::holds_alternative<PackState::Ready>(installed.state(pack).value));
  ASSERT_FALSE(reports.empty());
  EXPECT_DOUBLE_EQ(reports.back().fraction, 1.0);
  EXPECT_EQ(reports.back().totalBytes, 302'000);
  EXPECT_EQ(reports.back().pace, std::nullopt);
  EXPECT_EQ(installed.unfinishedDownload(pack), std::nullopt);

  DeviceCapacity::PackSpeedRecord record;
  record.record(1.0, 0.01, std::nullopt, TolvaCore::Date{}, "build", std::string("tiny"));
  speeds->save(pack.id, record);
  EXPECT_TRUE(installed.speed(pack).has_value());
  installed.remove(pack);
  EXPECT_TRUE(std::holds_alternative<PackState::NotInstalled>(installed.state(pack).value));
  EXPECT_EQ(installed.speed(pack), std::nullopt);
}

TEST_F(InstalledPacksTest, FailuresAreWordedForTheScreens) {
  {
    PackServer server(served.path());
    auto installed = packs(server, 1000);
    const auto failure = failureOf(installed);
    ASSERT_TRUE(std::holds_alternative<SettingsUI::NotEnoughSpace>(failure));
    EXPECT_EQ(std::get<SettingsUI::NotEnoughSpace>(failure).availableBytes, 1000);
  }
  {
    PackServer server(served.path(), "500");
    auto installed = packs(server);
    EXPECT_EQ(failureOf(installed), PackDownloadFailure(DownloadStop::failed));
  }
  {
    // A lost connection leaves a paused download to continue from.
    PackServer server(served.path(), "drop");
    auto installed = packs(server);
    EXPECT_EQ(failureOf(installed), PackDownloadFailure(DownloadStop::noConnection));
    const auto unfinished = installed.unfinishedDownload(pack);
    ASSERT_TRUE(unfinished.has_value());
    EXPECT_FALSE(unfinished->isRunning);
    EXPECT_GT(unfinished->fraction, 0.0);
    installed.discardUnfinished(pack);
    EXPECT_EQ(installed.unfinishedDownload(pack), std::nullopt);
  }
}

TEST_F(InstalledPacksTest, ARefusalForSpaceIsLoggedInMillionsOfBytes) {
  pack.approximateBytes = 2'400'000'000;
  TempFolder logFolder;
  const auto diagnostics = testing::diagnosticsIn(logFolder.path());
  PackServer server(served.path());
  InstalledPacks installed({.library = library,
                            .downloader = std::make_shared<NetworkPackDownloader>(NetworkPackDownloader::Configuration{
                                .developmentServer = server.url(), .client = server.client()}),
                            .freeSpace = [] { return std::optional<std::int64_t>(700'400'000); },
                            .diagnostics = diagnostics.get()});
  const auto failure = failureOf(installed);
  ASSERT_TRUE(std::holds_alternative<SettingsUI::NotEnoughSpace>(failure));
  const auto refused = std::get<SettingsUI::NotEnoughSpace>(failure);
  const auto events = testing::loggedEvents(*diagnostics);
  ASSERT_EQ(events.size(), 1u);  // nothing was fetched
  EXPECT_EQ(events[0].kind, AppServices::DiagnosticEvent::Kind::downloadRefusedForSpace);
  EXPECT_EQ(events[0].count, std::llround(static_cast<double>(refused.neededBytes) / 1e6));
  EXPECT_EQ(events[0].state, 700);
}

}  // namespace
}  // namespace tolva::AppCore
