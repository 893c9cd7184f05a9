#include "AppCore/InstalledPacks.hpp"
#include "AppCore/ModelPreparer.hpp"
#include "AppCore/PackServer.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Recognition/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::AppCore {
namespace {

using LanguagePacks::PackState;

TEST(ModelPreparerTest, ADownloadedPackIsPreparedAndItsSpeedKept) {
  // The small random-weight checkpoint with its tokenizer, served as a pack.
  TempFolder served, local;
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, served.path() / "tiny");
  TolvaCore::writePrivateFileAtomically(served.path() / "tiny" / "manifest.json",
                                        LanguagePacks::PackManifest::describingFolder(served.path() / "tiny").toJson().dump());
  LanguagePacks::LanguagePack pack;
  pack.id = "tiny-en";
  pack.modelID = "tiny";
  pack.language = TolvaCore::LanguageCode("en");
  pack.source.value = LanguagePacks::PackSource::Hosted{"https://example.invalid", "tiny"};

  testing::PackServer server(served.path());
  auto library = std::make_shared<LanguagePacks::PackLibrary>(local.path() / "packs", "test build");
  auto speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  ModelPreparer preparer({library, local.path() / "packs" / "shared"}, speeds, "Debian 12");
  EXPECT_THROW(preparer.prepare(pack, {}), std::exception);  // nothing installed yet

  InstalledPacks installed({.library = library,
                            .downloader = std::make_shared<NetworkPackDownloader>(NetworkPackDownloader::Configuration{
                                .developmentServer = server.url(), .client = server.client()}),
                            .speeds = speeds});
  installed.download(pack, {});
  std::vector<double> fractions;
  preparer.prepare(pack, [&](double fraction) { fractions.push_back(fraction); });

  EXPECT_TRUE(std::holds_alternative<PackState::Ready>(library->state(pack).value));
  const auto record = speeds->record(pack.id);
  ASSERT_TRUE(record.check.has_value());
  EXPECT_EQ(record.systemBuild, "Debian 12");
  EXPECT_EQ(record.modelID, "tiny");
  const auto speed = installed.speed(pack);
  ASSERT_TRUE(speed.has_value());
  EXPECT_GT(speed->minutesPerHour, 0.0);
  EXPECT_FALSE(speed->isMeasured);
  ASSERT_FALSE(fractions.empty());
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
}

TEST(SpeedRecordsTest, AForcedSpeedStandsForEveryPack) {
  auto preferences = std::make_shared<Platform::InMemoryPreferences>();
  DeviceCapacity::PackSpeedRecord record;
  record.record(1.0, 0.01, std::nullopt, TolvaCore::Date{}, "build", std::string("tiny"));
  SpeedRecords stored(preferences);
  EXPECT_EQ(stored.speed("a"), std::nullopt);
  stored.save("a", record);
  EXPECT_TRUE(preferences->value("packSpeed.a").has_value());
  EXPECT_EQ(stored.speed("a"), record.speed());
  preferences->setValue("packSpeed.b", "not a record");
  EXPECT_EQ(stored.record("b"), DeviceCapacity::PackSpeedRecord{});

  SpeedRecords forced(preferences, 12.0);
  EXPECT_EQ(forced.speed("a"), (DeviceCapacity::PackSpeed{12.0, false}));
  EXPECT_EQ(forced.speed("never checked"), (DeviceCapacity::PackSpeed{12.0, false}));
}

}  // namespace
}  // namespace tolva::AppCore
