#include "ModelTestSupport.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;
using Step = SyncTurnOnModel::Step;
using Outcome = SyncTurnOnModel::Outcome;

namespace {

const std::string sampleKey = "K7PQM2XD9RTH4WNBC8FJV3LSY6GEZA5U";

class TurnOnTest : public testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }

  std::shared_ptr<SampleSyncService> service(SyncLibraryLookup lookup, bool keyArrives = false) {
    return std::make_shared<SampleSyncService>(SyncStatus::off(), std::move(lookup), SampleSync::estimate(),
                                               keyArrives, [] { return sampleNow; });
  }
  std::unique_ptr<SyncTurnOnModel> flow(std::shared_ptr<SyncProviding> service, bool needsLibraryKey = false) {
    return std::make_unique<SyncTurnOnModel>(std::move(service), DeviceKind::mac, false, SyncChoices{},
                                             needsLibraryKey, "en_US", TolvaCore::Calendar::gregorian("UTC"),
                                             sampleNow);
  }
  static bool idle(SyncTurnOnModel& model) {
    return waitUntil([&] { return !model.isWorking(); });
  }
};

TEST_F(TurnOnTest, LookingForALibraryLeadsByWhatIsFound) {
  auto withoutKey = SampleSync::librarySummary();
  withoutKey.keyIsOnThisDevice = false;
  struct Case {
    SyncLibraryLookup lookup;
    Step step;
    bool hasEstimate;
  };
  const Case cases[] = {
      {std::nullopt, Step::whatToSync, true},
      {SampleSync::librarySummary(), Step::libraryFound, false},
      {withoutKey, Step::keyNeeded, false},
  };
  for (const auto& c : cases) {
    auto model = flow(service(c.lookup));
    model->lookForLibrary();
    ASSERT_TRUE(idle(*model));
    EXPECT_EQ(model->step(), c.step);
    EXPECT_EQ(model->estimate().has_value(), c.hasEstimate);
    EXPECT_EQ(model->library(), c.lookup);
    EXPECT_FALSE(model->movedBack());
  }
}

TEST_F(TurnOnTest, ANewLibraryIsBegunOnceAndCoursingBackOnlyChangesItsChoices) {
  auto sync = service(std::nullopt);
  auto model = flow(sync);
  model->lookForLibrary();
  ASSERT_TRUE(idle(*model));
  model->startLibrary();
  ASSERT_TRUE(idle(*model));
  ASSERT_EQ(model->step(), Step::recoveryKey);
  EXPECT_EQ(model->recoveryKey(), SampleSyncService::sampleRecoveryKey);
  EXPECT_EQ(sync->startedWith(), SyncChoices{});

  model->goBack();
  EXPECT_EQ(model->step(), Step::whatToSync);
  EXPECT_TRUE(model->movedBack());
  model->setSyncsSound(false);
  model->startLibrary();
  ASSERT_TRUE(idle(*model));
  EXPECT_EQ(model->step(), Step::recoveryKey);
  EXPECT_EQ(sync->startedWith(), SyncChoices{});  // turnOn was not asked again
  EXPECT_EQ(sync->status().choices.content, SyncContent::transcriptsOnly);
  EXPECT_EQ(model->recoveryKey(), SampleSyncService::sampleRecoveryKey);

  model->startSyncing();  // not confirmed as saved: nothing
  settle();
  EXPECT_EQ(model->step(), Step::recoveryKey);
  EXPECT_EQ(sync->recoveryKeySaved(), std::nullopt);
  model->setHasSavedRecoveryKey(true);
  model->startSyncing();
  ASSERT_TRUE(waitUntil([&] { return model->isFinished(); }));
  EXPECT_EQ(model->outcome(), Outcome::startedLibrary);
  EXPECT_TRUE(model->recoveryKeySavedOutcome());
  EXPECT_EQ(sync->recoveryKeySaved(), true);
}

TEST_F(TurnOnTest, SkippingTheKeyStillStartsTheLibrary) {
  auto sync = service(std::nullopt);
  auto model = flow(sync);
  model->lookForLibrary();
  ASSERT_TRUE(idle(*model));
  model->startLibrary();
  ASSERT_TRUE(idle(*model));
  model->skipSavingRecoveryKey();
  ASSERT_TRUE(waitUntil([&] { return model->isFinished(); }));
  EXPECT_EQ(model->outcome(), Outcome::startedLibrary);
  EXPECT_FALSE(model->recoveryKeySavedOutcome());
  EXPECT_EQ(sync->recoveryKeySaved(), false);
}

TEST_F(TurnOnTest, AFailureStaysOnItsStepUntilTheNextStepChange) {
  auto sync = service(std::nullopt);
  auto model = flow(sync);
  sync->failNextCall(SyncFailure::iCloudUnavailable);
  model->lookForLibrary();
  ASSERT_TRUE(idle(*model));
  EXPECT_EQ(model->step(), Step::offer);
  EXPECT_EQ(model->failure(), SyncFailure::iCloudUnavailable);
  EXPECT_FALSE(model->failureText().isEmpty());
  model->lookForLibrary();
  EXPECT_EQ(model->failure(), std::nullopt);  // cleared as the next one starts
  ASSERT_TRUE(idle(*model));
  EXPECT_EQ(model->step(), Step::whatToSync);
}

TEST_F(TurnOnTest, TheKeyStepStartsWithoutAWayBackAndChecksForTheKey) {
  auto sync = service(std::nullopt);
  auto model = flow(sync, true);
  EXPECT_EQ(model->step(), Step::keyNeeded);
  EXPECT_FALSE(model->hasLibrary());
  model->goBack();
  EXPECT_EQ(model->step(), Step::keyNeeded);

  model->checkForKey();
  ASSERT_TRUE(idle(*model));
  EXPECT_TRUE(model->keyNotArrivedYet());
  sync->failNextCall(SyncFailure::noConnection);
  model->checkForKey();
  EXPECT_FALSE(model->keyNotArrivedYet());
  ASSERT_TRUE(idle(*model));
  EXPECT_FALSE(model->keyNotArrivedYet());
  EXPECT_EQ(model->failure(), SyncFailure::noConnection);

  model->startPairing();
  EXPECT_EQ(model->step(), Step::pairing);
  model->goBack();
  EXPECT_EQ(model->step(), Step::keyNeeded);
  EXPECT_TRUE(model->movedBack());

  auto arriving = flow(service(std::nullopt, true), true);
  arriving->checkForKey();
  ASSERT_TRUE(waitUntil([&] { return arriving->isFinished(); }));
  EXPECT_EQ(arriving->outcome(), Outcome::joinedLibrary);
}

TEST_F(TurnOnTest, PairingHasAFreshModelOverTheServiceEachTimeAndDropsItOnLeaving) {
  auto sync = service(std::nullopt);
  PairingLog log;
  auto model = flow(sync, true);
  model->setPairingMakers(log.makers());
  QSignalSpy pairings(model.get(), &SyncTurnOnModel::pairingChanged);

  model->startPairing();
  ASSERT_EQ(model->step(), Step::pairing);
  QPointer first = model->pairing();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), model.get());
  ASSERT_EQ(log.services.size(), 1u);
  EXPECT_EQ(log.services[0], sync);
  model->startPairing();  // already pairing: the same model stays
  EXPECT_EQ(model->pairing(), first);

  model->goBack();
  EXPECT_EQ(model->step(), Step::keyNeeded);
  EXPECT_EQ(model->pairing(), nullptr);
  deleteDropped();
  EXPECT_TRUE(first.isNull());

  model->startPairing();
  QPointer second = model->pairing();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(log.services.size(), 2u);
  model->finishPairing();
  EXPECT_EQ(model->outcome(), Outcome::joinedLibrary);
  EXPECT_TRUE(model->isFinished());
  EXPECT_EQ(model->pairing(), nullptr);
  deleteDropped();
  EXPECT_TRUE(second.isNull());
  model->finishPairing();  // not pairing any more: nothing
  EXPECT_EQ(pairings.count(), 4);

  // Pairing begins only from the step that asks for the key.
  auto offered = flow(sync);
  offered->setPairingMakers(log.makers());
  offered->startPairing();
  EXPECT_EQ(offered->step(), Step::offer);
  EXPECT_EQ(offered->pairing(), nullptr);
}

TEST_F(TurnOnTest, ATypedKeyIsCheckedBeforeTheServiceAndKeptWhenRefused) {
  auto sync = service(std::nullopt);
  auto model = flow(sync, true);
  model->showRecoveryKeyEntry();
  ASSERT_EQ(model->step(), Step::typeRecoveryKey);
  EXPECT_FALSE(model->canUseKey());

  model->setKeyEntryText(QString::fromStdString(sampleKey.substr(0, 20)));
  EXPECT_TRUE(model->keyProblemText().isEmpty());  // short while typing: no complaint yet
  const int callsBefore = sync->callCount();
  model->joinWithRecoveryKey();
  EXPECT_EQ(model->keyProblemText(), "A recovery key has 32 letters and digits, and this has 20.");
  EXPECT_EQ(sync->callCount(), callsBefore);  // the service was not asked
  model->setKeyEntryText(model->keyEntryText() + "A");
  EXPECT_TRUE(model->keyProblemText().isEmpty());

  const std::string otherKey = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  model->setKeyEntryText(QString::fromStdString(otherKey));
  model->joinWithRecoveryKey();
  ASSERT_TRUE(idle(*model));
  EXPECT_EQ(model->keyProblemText(),
            "This is a recovery key, but not the key of the library in iCloud. Check that it is the latest one you "
            "saved.");
  EXPECT_EQ(model->keyEntry().completeKey(), otherKey);

  model->goBack();
  model->showRecoveryKeyEntry();
  EXPECT_EQ(model->keyEntry().completeKey(), otherKey);  // the typed key survives going back
  EXPECT_TRUE(model->keyProblemText().isEmpty());

  model->setKeyEntryText(QString::fromStdString(sampleKey).toLower());
  model->joinWithRecoveryKey();
  ASSERT_TRUE(waitUntil([&] { return model->isFinished(); }));
  EXPECT_EQ(model->outcome(), Outcome::joinedLibrary);
  EXPECT_TRUE(model->keyEntry().characters().empty());
  EXPECT_TRUE(sync->joined());
}

TEST_F(TurnOnTest, BackOnlyFromStepsThatHaveOne) {
  auto model = flow(service(SampleSync::librarySummary()));
  QSignalSpy steps(model.get(), &SyncTurnOnModel::stepChanged);
  model->goBack();  // offer
  EXPECT_EQ(steps.count(), 0);
  model->lookForLibrary();
  ASSERT_TRUE(idle(*model));
  EXPECT_EQ(model->step(), Step::libraryFound);
  model->goBack();
  EXPECT_EQ(model->step(), Step::libraryFound);
  EXPECT_FALSE(model->movedBack());
  model->continueWithoutSync();
  EXPECT_EQ(model->outcome(), Outcome::withoutSync);
  EXPECT_EQ(model->shownStep(), Step::offer);
  model->goBack();
  EXPECT_TRUE(model->isFinished());
}

}  // namespace
