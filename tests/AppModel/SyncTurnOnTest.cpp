// The flow of turning sync on: at most one open, none while locked or
// without sync, its outcome handed to sync once.
#include "AppModelFixture.hpp"

#include <QPointer>

namespace tolva::AppModel::Testing {
namespace {

// Sync that offers flows and remembers the outcomes handed to it.
class TurnOnSync final : public SyncCoordinating {
 public:
  void open(const AppEnvironment&, SettingsUI::BiometryKind, std::function<void()> done) override { done(); }
  void libraryUnlocked(std::function<void()> done) override { done(); }
  void libraryLocked() override {}
  void scheduleSync() override {}
  void syncNow() override {}
  void prepareSound(const TolvaCore::Uuid&, std::function<void(bool)> answer) override { answer(true); }
  void transcribeHere(const TolvaCore::Uuid&, std::function<void()> done) override { done(); }
  void setMentionsPatientFiles(bool) override {}
  bool isAvailable() const override { return true; }
  bool offersTurnOn() const override { return givesFlows; }
  QObject* makeTurnOnModel(QObject* parent) override {
    ++asked;
    return givesFlows ? new QObject(parent) : nullptr;
  }
  void finishTurnOn(std::optional<SyncTurnOnOutcome> outcome, std::function<void()> done) override {
    outcomes.push_back(outcome);
    done();
  }

  bool givesFlows = true;
  int asked = 0;
  std::vector<std::optional<SyncTurnOnOutcome>> outcomes;
};

TEST(SyncTurnOnTest, OneFlowAtATimeOpenedOnlyWhileUnlockedWithSync) {
  Harness harness;
  harness.keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*harness.authentication);
  const auto sync = std::make_shared<TurnOnSync>();
  auto platform = harness.platform();
  platform.sync = sync;
  AppModel app(platform);
  Harness::run([&](auto done) { app.launch(done); });
  SetupUI::SetupResult result;
  result.language = "en";
  result.appUse = Modes::AppUse::therapy;
  Harness::run([&](auto done) { app.completeSetup(result, done); });

  // Completing setup offers sync at once.
  ASSERT_NE(app.syncTurnOn(), nullptr);
  const QPointer<QObject> first = app.syncTurnOn();
  app.beginSyncTurnOn();
  EXPECT_EQ(app.syncTurnOn(), first.data());
  EXPECT_FALSE(app.isOfferingSyncInSetup());
  EXPECT_EQ(sync->asked, 1);

  const auto revision = app.revision();
  Harness::run([&](auto done) { app.finishSyncTurnOn(SyncTurnOnOutcome::startedLibrary, done); });
  EXPECT_EQ(app.syncTurnOn(), nullptr);
  EXPECT_GT(app.revision(), revision);
  Harness::run([&](auto done) { app.finishSyncTurnOn(std::nullopt, done); });
  EXPECT_EQ(sync->outcomes, (std::vector<std::optional<SyncTurnOnOutcome>>{SyncTurnOnOutcome::startedLibrary}));
  EXPECT_TRUE(processEventsUntil([&] { return first.isNull(); }));

  app.lockNow();
  app.beginSyncTurnOn();
  EXPECT_EQ(app.syncTurnOn(), nullptr);
  EXPECT_EQ(sync->asked, 1);

  Harness::run([&](auto done) { app.unlock(done); });
  sync->givesFlows = false;
  app.beginSyncTurnOn();
  EXPECT_EQ(app.syncTurnOn(), nullptr);
  EXPECT_EQ(sync->asked, 2);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
