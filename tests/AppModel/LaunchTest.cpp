// Launches over a root of the test's own with the master key in a real
// Secret Service of a private session.
// GIO before Qt, whose "signals" keyword would break its headers.
#include "PrivateKeyring.hpp"
#include "AppModelFixture.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "SetupUI/Quick/SetupModel.hpp"

#include <QCoreApplication>
#include <QPointer>

#include <fstream>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using PlatformSecureStore::AuthenticationStatus::userCancel;
using TolvaCore::Uuid;

class LaunchTest : public testing::Test, protected Harness {
 protected:
  static void SetUpTestSuite() { PrivateKeyring::start(); }
  static void TearDownTestSuite() { PrivateKeyring::stop(); }

  LaunchTest() { keyring = std::make_shared<PlatformSecureStore::SecretServiceStore>(*authentication); }
  ~LaunchTest() override { keyring->remove(masterKeyItem()); }

  PlatformSecureStore::SecureItem masterKeyItem() {
    return {platform().applicationIdentifier, "master-key", false, std::nullopt};
  }

  // First launch, setup finished, a folder made: what a second launch finds.
  Uuid setUpLibraryWithAFolder() {
    auto first = model();
    run([&](auto done) { first->launch(done); });
    run([&](auto done) { first->finishSetup("en", Modes::AppUse::therapy, done); });
    std::optional<Uuid> made;
    first->createFolder(TolvaCore::FolderKind::group, "Tuesday group", "", std::nullopt,
                        [&](auto folder) { made = folder->id; });
    EXPECT_TRUE(processEventsUntil([&] { return made.has_value(); }));
    return *made;
  }
};

TEST_F(LaunchTest, FirstLaunchNeedsSetupAndFinishingItOpensAnEmptyLibrary) {
  auto app = model();
  run([&](auto done) { app->launch(done); });
  EXPECT_EQ(app->phase(), Phase::setup);
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(keyring->find(masterKeyItem()), PlatformSecureStore::SecureStoreStatus::itemNotFound);
  for (const auto* folder : {"records", "audio", "packs", "scratch"}) {
    const auto status = fs::status(paths().root / folder);
    EXPECT_TRUE(fs::is_directory(status)) << folder;
    EXPECT_EQ(status.permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
  EXPECT_FALSE(fs::exists(paths().recordings()));

  app->setPendingVoice(std::vector<float>{0.5f, 0.25f});
  run([&](auto done) { app->finishSetup("de", Modes::AppUse::general, done); });
  EXPECT_EQ(app->phase(), Phase::main);
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(app->notice(), std::nullopt);
  EXPECT_EQ(app->settings(), AppSettings::defaults("de", Modes::AppUse::general));
  EXPECT_TRUE(app->voiceSampleDate().has_value());
  EXPECT_EQ(app->outsideRecordingLanguage(), TolvaCore::LanguageCode("de"));
  EXPECT_EQ(preferences->value("setupCompleted"), TolvaCore::Json(true));
  EXPECT_FALSE(sync->mentionsPatientFiles);
  EXPECT_TRUE(app->folders().empty());
  EXPECT_FALSE(app->loadFailed());
  EXPECT_EQ(app->revision(), 1);
}

TEST_F(LaunchTest, TheSetupScreensFinishingSetUpTheLibraryThatTheNextLaunchLists) {
  auto app = model();
  run([&](auto done) { app->launch(done); });
  ASSERT_EQ(app->phase(), Phase::setup);
  auto* setup = app->setup();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->step(), int(SetupUI::SetupStep::use));  // no use given in advance

  setup->chooseUse(false);
  const auto result = setup->result();
  ASSERT_EQ(result.appUse, Modes::AppUse::general);
  QPointer<QObject> ended(setup);
  setup->finish();
  ASSERT_TRUE(processEventsUntil([&] { return app->phase() == Phase::main && !ended; }));
  EXPECT_EQ(app->setup(), nullptr);
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(app->notice(), std::nullopt);
  EXPECT_EQ(app->settings(), AppSettings::defaults(result.language, Modes::AppUse::general));
  EXPECT_EQ(app->voiceSampleDate(), std::nullopt);  // none was recorded
  EXPECT_TRUE(app->folders().empty());
  EXPECT_FALSE(app->loadFailed());

  std::optional<Uuid> made;
  app->createFolder(TolvaCore::FolderKind::group, "Thursday group", "", std::nullopt,
                    [&](auto folder) { made = folder->id; });
  ASSERT_TRUE(processEventsUntil([&] { return made.has_value(); }));
  auto next = model();
  run([&](auto done) { next->launch(done); });
  EXPECT_EQ(next->setup(), nullptr);
  EXPECT_EQ(next->lock(), std::nullopt);
  ASSERT_EQ(next->folders().size(), 1u);
  EXPECT_EQ(next->folders()[0].id, *made);
}

TEST_F(LaunchTest, SetupBegunAgainForgetsTheVoiceSampleOfTheEarlierOne) {
  auto app = model();
  run([&](auto done) { app->launch(done); });
  QPointer<QObject> first(app->setup());
  app->setPendingVoice(std::vector<float>{0.5f, 0.25f});
  app->beginSetup();
  ASSERT_NE(app->setup(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());  // the old model is gone
  EXPECT_EQ(app->phase(), Phase::setup);

  run([&](auto done) { app->completeSetup(app->setup()->result(), done); });
  EXPECT_EQ(app->phase(), Phase::main);
  EXPECT_EQ(app->voiceSampleDate(), std::nullopt);
  EXPECT_EQ(app->environment()->records->ownerProfile().voiceEmbedding, std::nullopt);
}

TEST_F(LaunchTest, SecondLaunchShowsTheLibraryLockedThenUnlocksAndListsIt) {
  const auto folder = setUpLibraryWithAFolder();
  std::ofstream(paths().scratch() / "left-over") << "from the last run";
  events.clear();

  auto app = model();
  std::vector<std::optional<LockState>> locks;
  QObject::connect(app.get(), &AppModel::lockChanged, [&] { locks.push_back(app->lock()); });
  run([&](auto done) { app->launch(done); });

  EXPECT_EQ(app->phase(), Phase::main);
  EXPECT_EQ(locks, (std::vector<std::optional<LockState>>{LockState::locked, LockState::unlocking, std::nullopt}));
  EXPECT_EQ(authentication->reasonsAsked(), std::vector<std::string>{"Unlock your recordings and transcripts"});
  EXPECT_EQ(std::count(events.begin(), events.end(), DiagnosticEvent::Kind::appUnlocked), 1);
  EXPECT_TRUE(app->wasSetUpAtLaunch());
  ASSERT_EQ(app->folders().size(), 1u);
  EXPECT_EQ(app->folders()[0].id, folder);
  EXPECT_EQ(app->recordingCounts().at(folder), 0);
  EXPECT_FALSE(fs::exists(paths().scratch() / "left-over"));
  EXPECT_TRUE(fs::is_directory(paths().scratch()));
}

TEST_F(LaunchTest, ACancelledUnlockFailsAndCanBeTriedAgain) {
  setUpLibraryWithAFolder();
  authentication->setOutcome(userCancel);
  auto app = model();
  run([&](auto done) { app->launch(done); });
  EXPECT_EQ(app->lock(), LockState::failed);
  EXPECT_FALSE(app->environment()->vault->isUnlocked());
  EXPECT_TRUE(app->folders().empty());

  authentication->setOutcome(PlatformSecureStore::AuthenticationStatus::success);
  run([&](auto done) { app->unlock(done); });
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(app->folders().size(), 1u);
}

TEST_F(LaunchTest, AMissingKeyIsKeyMissingWithAPasscodeAndPasscodeMissingWithout) {
  setUpLibraryWithAFolder();
  ASSERT_EQ(keyring->remove(masterKeyItem()), PlatformSecureStore::SecureStoreStatus::success);
  for (const auto& [hasPasscode, expected] :
       std::vector<std::pair<bool, LockState>>{{true, LockState::keyMissing}, {false, LockState::passcodeMissing}}) {
    security->setCurrent({hasPasscode, SettingsUI::BiometryKind::none});
    auto app = model();
    run([&](auto done) { app->launch(done); });
    EXPECT_EQ(app->phase(), Phase::main);
    EXPECT_EQ(app->lock(), expected);
  }
}

TEST_F(LaunchTest, FinishingSetupAgainNeverReplacesTheKeyOfAStoredLibrary) {
  setUpLibraryWithAFolder();
  // As if the preference were lost: the next launch runs setup over a library
  // whose records are sealed under the stored key.
  preferences->removeValue("setupCompleted");
  auto app = model();
  run([&](auto done) { app->launch(done); });
  ASSERT_EQ(app->phase(), Phase::setup);
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  EXPECT_EQ(app->notice(), Notice::setupFailed);
  EXPECT_EQ(app->phase(), Phase::setup);
  EXPECT_NE(app->setup(), nullptr);  // the user can finish again
  EXPECT_EQ(preferences->value("setupCompleted"), std::nullopt);

  // The old key still opens the library.
  preferences->setValue("setupCompleted", true);
  auto again = model();
  run([&](auto done) { again->launch(done); });
  EXPECT_EQ(again->lock(), std::nullopt);
  EXPECT_EQ(again->folders().size(), 1u);
}

TEST_F(LaunchTest, AKeyLeftWithoutALibraryMakesWayForANewOne) {
  setUpLibraryWithAFolder();
  fs::remove_all(paths().records());
  preferences->removeValue("setupCompleted");
  auto app = model();
  run([&](auto done) { app->launch(done); });
  run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  EXPECT_EQ(app->notice(), std::nullopt);
  EXPECT_EQ(app->phase(), Phase::main);
  EXPECT_EQ(app->lock(), std::nullopt);
}

TEST_F(LaunchTest, AnEnvironmentThatCannotBeOpenedFailsTheLaunch) {
  fs::create_directories(paths().root);
  std::ofstream(paths().records()) << "a file where a folder belongs";
  auto app = model();
  run([&](auto done) { app->launch(done); });
  EXPECT_EQ(app->phase(), Phase::failed);
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(app->environment(), nullptr);
  EXPECT_EQ(app->notice(), std::nullopt);

  run([&](auto done) { app->launch(done); });  // a launch runs once
  EXPECT_EQ(app->phase(), Phase::failed);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
