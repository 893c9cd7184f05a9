// A recording given a new transcription language: stored, unverified, taken
// back before recognition and queued from there; refused without a pack.
#include "AppModelFixture.hpp"
#include "LanguagePacks/FakeDownloader.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "TolvaCore/StopToken.hpp"

#include <chrono>
#include <thread>

namespace tolva::AppModel::Testing {
namespace {

using TolvaCore::JobStage;
using TolvaCore::Uuid;

// Engines that are never ready: a queued job waits here, before it changes
// anything, until the job center stops it.
struct WaitingEngines final : JobCenter::SpeechEngineSource {
  JobEngine::JobEngines engines(const LanguagePacks::LanguagePack&, const AppCore::ModelFiles&,
                                const TolvaCore::StopToken& stop) override {
    while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    throw TolvaCore::CancellationError();
  }
};

class LanguageChangeTest : public testing::Test, protected Harness {
 protected:
  std::unique_ptr<AppModel> app;
  Uuid folder;

  LanguageChangeTest() {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    auto platform = this->platform();
    platform.jobs.engines = std::make_shared<WaitingEngines>();
    app = std::make_unique<AppModel>(platform);
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
    std::optional<Records::Folder> made;
    app->createFolder(TolvaCore::FolderKind::group, "Group", "", std::nullopt, [&](auto answer) { made = answer; });
    EXPECT_TRUE(processEventsUntil([&] { return made.has_value(); }));
    folder = made.value_or(Records::Folder{}).id;
  }

  Records::RecordsStore& records() { return *app->environment()->records; }

  Uuid storedSession(JobStage stage) {
    const auto id = records()
                        .createSession(folder, TolvaCore::Date{100}, TolvaCore::RecordingMode::session, std::nullopt,
                                       "en", "", false, std::nullopt, Uuid::random(), TolvaCore::Date{100})
                        .id;
    records().setStage(stage, id);
    return id;
  }
  void installHebrew() {
    FakeDownloader downloader;
    app->environment()->models.packs->install(LanguagePacks::PackCatalog::hebrew(), downloader);
  }
  JobStage queuedStage(const Uuid& session) {
    const auto* progress = app->jobs().progressOf(session);
    EXPECT_NE(progress, nullptr);
    return progress ? progress->stage() : JobStage::recorded;
  }
};

TEST_F(LanguageChangeTest, ALanguageWithoutAnInstalledPackStoresNothing) {
  const auto session = storedSession(JobStage::readyForReview);
  const auto path = app->path();
  run([&](auto done) { app->changeLanguage(session, "he", done); });
  EXPECT_EQ(app->notice(), Notice::saveFailed);
  EXPECT_EQ(records().session(session)->language, TolvaCore::LanguageCode("en"));
  EXPECT_EQ(records().session(session)->stage, JobStage::readyForReview);
  EXPECT_EQ(app->jobs().progressOf(session), nullptr);
  EXPECT_EQ(app->path(), path);
}

TEST_F(LanguageChangeTest, ARecordingIsRecognisedAgainFromBeforeRecognitionAndShowsItsProcessing) {
  installHebrew();
  const auto transcribed = storedSession(JobStage::readyForReview);
  records().verify(transcribed, TolvaCore::Date{300});
  records().countFailedAttempt(transcribed);
  const auto early = storedSession(JobStage::triaged);
  const auto other = Uuid::random();
  app->setPath({Routes::Review{transcribed}, Routes::Review{other}, Routes::Quality{transcribed}});

  run([&](auto done) { app->changeLanguage(transcribed, "he", done); });
  EXPECT_EQ(app->notice(), std::nullopt);
  const auto changed = *records().session(transcribed);
  EXPECT_EQ(changed.language, TolvaCore::LanguageCode("he"));
  EXPECT_EQ(changed.verifiedAt, std::nullopt);
  EXPECT_EQ(changed.failedAttempts, 0);
  // The store lowers a reset stage to the one before recognition, so that
  // recognition runs again in the new language.
  EXPECT_EQ(queuedStage(transcribed), JobStage::planned);
  EXPECT_EQ(app->path(), (Path{Routes::Review{other}, Routes::Processing{transcribed}}));

  run([&](auto done) { app->changeLanguage(early, "he", done); });
  EXPECT_EQ(queuedStage(early), JobStage::triaged);
  EXPECT_EQ(records().session(early)->language, TolvaCore::LanguageCode("he"));
}

TEST_F(LanguageChangeTest, ARecordingWithoutItsSoundOrUnknownIsLeftAlone) {
  installHebrew();
  const auto soundless = storedSession(JobStage::readyForReview);
  records().destroyAudio(soundless, TolvaCore::Date{200});
  run([&](auto done) { app->changeLanguage(soundless, "he", done); });
  EXPECT_EQ(app->notice(), Notice::soundDeleted);
  EXPECT_EQ(records().session(soundless)->language, TolvaCore::LanguageCode("en"));

  app->setNotice(std::nullopt);
  run([&](auto done) { app->changeLanguage(Uuid::random(), "he", done); });
  EXPECT_EQ(app->notice(), std::nullopt);
  EXPECT_TRUE(app->jobs().progress().empty());
}

}  // namespace
}  // namespace tolva::AppModel::Testing
