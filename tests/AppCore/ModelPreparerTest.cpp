#include "AppCore/InstalledPacks.hpp"
#include "AppCore/ModelPreparer.hpp"
#include "AppCore/PackServer.hpp"
#include "AppCore/PreparationFixture.hpp"
#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"
#include "TolvaCore/StopToken.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace tolva::AppCore {
namespace {

using AppServices::DiagnosticEvent;
using Kind = AppServices::DiagnosticEvent::Kind;
using LanguagePacks::PackState;
using Recognition::ModelStage;

TEST(ModelPreparerTest, ADownloadedPackIsPreparedAndItsSpeedKept) {
  // The small random-weight checkpoint with its tokenizer, served as a pack.
  TempFolder served, local;
  Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, served.path() / "tiny");
  TolvaCore::writePrivateFileAtomically(served.path() / "tiny" / "manifest.json",
                                        LanguagePacks::PackManifest::describingFolder(served.path() / "tiny").toJson().dump());
  const auto pack = testing::tinyPack();
  testing::installSharedModels(local.path() / "packs" / "shared");

  testing::PackServer server(served.path());
  auto library = std::make_shared<LanguagePacks::PackLibrary>(local.path() / "packs", "test build");
  auto speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  auto diagnostics = testing::diagnosticsIn(local.path() / "diagnostics");
  ModelPreparer preparer({library, local.path() / "packs" / "shared"}, speeds, "Debian 12",
                         std::make_shared<TolvaCore::SystemWallClock>(), *diagnostics);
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
  // The separator was timed on the test sound too, so the estimate is its own.
  ASSERT_TRUE(record.check->separationSeconds.has_value());
  EXPECT_GT(*record.check->separationSeconds, 0.0);
  const auto speed = installed.speed(pack);
  ASSERT_TRUE(speed.has_value());
  EXPECT_GT(speed->minutesPerHour, 0.0);
  EXPECT_FALSE(speed->isMeasured);
  ASSERT_FALSE(fractions.empty());
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));

  // The log tells the preparation's course, the speed figure rounded and its rating.
  const auto events = testing::loggedEvents(*diagnostics);
  const auto logged = testing::kinds(events);
  ASSERT_GE(logged.size(), 2u);
  EXPECT_EQ(logged[1], Kind::preparationFailed);  // the attempt before the download
  EXPECT_EQ(logged.back(), Kind::preparationFinished);
  const auto check = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.kind == Kind::speedCheckFinished; });
  ASSERT_NE(check, events.end());
  EXPECT_EQ(check->count, std::llround(*record.checkMinutesPerHour()));
  EXPECT_EQ(check->state, static_cast<std::int64_t>(DeviceCapacity::ProcessingSpeed::rating(*record.checkMinutesPerHour())));
  for (const auto stage : {ModelStage::featureExtractor, ModelStage::speedCheck, ModelStage::separationCheck}) {
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const auto& e) {
      return e.kind == Kind::modelStageFinished && e.stage == static_cast<std::int64_t>(stage);
    })) << static_cast<int>(stage);
  }
}

// Installs the pack through a local downloader, with or without the shared models.
struct Prepared {
  TempFolder local;
  LanguagePacks::LanguagePack pack = testing::tinyPack();
  std::shared_ptr<LanguagePacks::PackLibrary> library =
      std::make_shared<LanguagePacks::PackLibrary>(local.path() / "packs", "test build");
  std::shared_ptr<SpeedRecords> speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  std::unique_ptr<AppDiagnostics> diagnostics = testing::diagnosticsIn(local.path() / "diagnostics");
  ModelPreparer preparer{{library, shared()}, speeds, "Debian 12", std::make_shared<TolvaCore::SystemWallClock>(), *diagnostics};

  std::filesystem::path shared() const { return local.path() / "packs" / "shared"; }
  void install(testing::LocalDownloader downloader = {}) { library->install(pack, downloader); }
};

TEST(ModelPreparerTest, AFailedPreparationLeavesThePackUnpreparedAndIsLogged) {
  struct Case {
    const char* name;
    std::function<void(Prepared&)> setUp;
    std::function<void(Prepared&)> expectThrow;
  };
  const auto outside = [](Prepared& p) { return p.local.path() / "elsewhere"; };
  const std::vector<Case> cases = {
      {"not installed", [](Prepared& p) { testing::installSharedModels(p.shared()); },
       [](Prepared& p) { EXPECT_THROW(p.preparer.prepare(p.pack, {}), LanguagePacks::PackError); }},
      {"separator models missing",
       [](Prepared& p) {
         p.install();
         SpeechDetection::installModel(SpeechDetection::SileroSpeechDetector::modelURL(p.shared()));
       },
       [](Prepared& p) { EXPECT_THROW(p.preparer.prepare(p.pack, {}), SpeakerSeparation::SpeakerSeparationError); }},
      {"tokenizer link leading out of the pack",
       [&](Prepared& p) {
         p.pack.tokenizerRepository = "someone/tokenizer";
         testing::LocalDownloader downloader;
         downloader.fill = [&](const std::filesystem::path& modelFolder) {
           Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, modelFolder / "whisper");
           Recognition::testing::copyCheckpoint(Recognition::testing::Checkpoint::half80, outside(p));
           std::filesystem::create_directory_symlink(outside(p), modelFolder / "tokenizer");
         };
         p.install(downloader);
         testing::installSharedModels(p.shared());
       },
       [](Prepared& p) { EXPECT_THROW(p.preparer.prepare(p.pack, {}), LanguagePacks::PackError); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepared p;
    c.setUp(p);
    c.expectThrow(p);
    EXPECT_FALSE(std::holds_alternative<PackState::Ready>(p.library->state(p.pack).value));
    EXPECT_FALSE(p.speeds->record(p.pack.id).check.has_value());
    const auto logged = testing::kinds(testing::loggedEvents(*p.diagnostics));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), Kind::preparationStarted);
    EXPECT_EQ(logged.back(), Kind::preparationFailed);
  }
}

TEST(ModelPreparerTest, AMeasurementAloneRecordsANewCheckAndStops) {
  Prepared p;
  p.install();
  testing::installSharedModels(p.shared());
  auto record = p.speeds->record(p.pack.id);
  record.realFigures = {30.0};
  record.systemBuild = "an older system";
  record.automaticRecheck = "an older system|tiny";
  p.speeds->save(p.pack.id, record);

  TolvaCore::StopSource stopped;
  stopped.request_stop();
  EXPECT_THROW(p.preparer.measureSpeed(p.pack, stopped.get_token()), TolvaCore::CancellationError);
  EXPECT_EQ(p.speeds->record(p.pack.id), record);

  // The computer stays awake for the measurement and may sleep again after it.
  auto sleep = std::make_shared<Platform::MemorySleepInhibitor>();
  ModelPreparer awake({p.library, p.shared()}, p.speeds, "Debian 12", std::make_shared<TolvaCore::SystemWallClock>(),
                      *p.diagnostics, sleep);
  EXPECT_TRUE(awake.measureSpeed(p.pack));
  EXPECT_EQ(sleep->reasons(), std::vector<std::string>{"Preparing the language model"});
  EXPECT_EQ(sleep->heldCount(), 0);
  const auto measured = p.speeds->record(p.pack.id);
  ASSERT_TRUE(measured.check.has_value());
  EXPECT_EQ(measured.systemBuild, "Debian 12");
  EXPECT_TRUE(measured.realFigures.empty());  // made on another system
  EXPECT_EQ(measured.automaticRecheck, record.automaticRecheck);
  // A measurement alone does not mark the pack prepared.
  EXPECT_TRUE(std::holds_alternative<PackState::NeedsPreparation>(p.library->state(p.pack).value));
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

TEST(SpeedRecordsTest, UpdatesNeverLoseEachOther) {
  auto preferences = std::make_shared<Platform::InMemoryPreferences>();
  SpeedRecords records(preferences);
  records.update("a", [](DeviceCapacity::PackSpeedRecord&) { return false; });
  EXPECT_FALSE(preferences->value("packSpeed.a").has_value());  // nothing changed, nothing written

  // Each update adds one mark to what it read: a lost update shows as a shorter text.
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 4; ++writer) {
    writers.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        records.update("a", [](DeviceCapacity::PackSpeedRecord& record) {
          record.automaticRecheck = record.automaticRecheck.value_or("") + "x";
          return true;
        });
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(records.record("a").automaticRecheck->size(), 400u);
}

}  // namespace
}  // namespace tolva::AppCore
