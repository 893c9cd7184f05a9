#include "ModelTestSupport.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

using namespace tolva;
using namespace tolva::SyncUI;
using namespace tolva::SyncUI::Testing;

namespace {

class SyncModelTest : public testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }

  template <class Service = SampleSyncService>
  std::shared_ptr<Service> service(SyncStatus status) {
    return std::make_shared<Service>(std::move(status), std::nullopt, SampleSync::estimate(), false,
                                     [] { return sampleNow; });
  }
  std::unique_ptr<SyncModel> model(std::shared_ptr<SyncProviding> service, SyncStatus status) {
    return std::make_unique<SyncModel>(std::move(service), std::move(status), DeviceKind::mac,
                                       SettingsUI::BiometryKind::none, "en_US",
                                       TolvaCore::Calendar::gregorian("UTC"), sampleNow);
  }
};

TEST_F(SyncModelTest, WatchFollowsTheStreamOnceAndEqualStatusesNotifyNobody) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto watched = model(sync, SyncStatus::off());
  QSignalSpy watching(watched.get(), &SyncModel::isWatchingChanged);
  watched->stopWatching();  // no watch yet: nothing happens
  EXPECT_EQ(watching.count(), 0);

  watched->startWatching();
  watched->startWatching();
  EXPECT_EQ(watching.count(), 1);
  ASSERT_TRUE(waitUntil([&] { return watched->status() == running; }));

  QSignalSpy changes(watched.get(), &SyncModel::statusChanged);
  sync->publish(running);
  settle();
  EXPECT_EQ(changes.count(), 0);

  auto moving = running;
  moving.transfer = SampleSync::transfer();
  sync->publish(moving);
  ASSERT_TRUE(waitUntil([&] { return watched->status() == moving; }));
  watched->stopWatching();
  EXPECT_FALSE(watched->isWatching());
  sync->publish(running);
  settle();
  EXPECT_EQ(watched->status(), moving);  // nothing arrives once stopped
}

TEST_F(SyncModelTest, HiddenProgressStaysHiddenForTheTransferAndComesBackWithTheNext) {
  auto withTransfer = SampleSync::status(sampleNow, false);
  withTransfer.transfer = SampleSync::transfer();
  auto sync = service(withTransfer);
  auto watched = model(sync, withTransfer);
  watched->startWatching();
  watched->hideProgress();
  EXPECT_FALSE(watched->homeCard());
  EXPECT_FALSE(watched->showsProgressCard());

  auto withProblem = withTransfer;
  withProblem.problems = {SignedOut{}};
  sync->publish(withProblem);
  ASSERT_TRUE(waitUntil([&] { return watched->status() == withProblem; }));
  EXPECT_EQ(watched->homeCard(), SyncHomeCard(SyncProblem(SignedOut{})));  // a problem is never hidden

  sync->publish(withTransfer);
  ASSERT_TRUE(waitUntil([&] { return watched->status() == withTransfer; }));
  EXPECT_FALSE(watched->homeCard());

  auto quiet = withTransfer;
  quiet.transfer.reset();
  sync->publish(quiet);
  ASSERT_TRUE(waitUntil([&] { return !watched->isProgressHidden(); }));
  sync->publish(withTransfer);
  ASSERT_TRUE(waitUntil([&] { return watched->showsProgressCard(); }));
  EXPECT_EQ(watched->homeCard(), SyncHomeCard(*withTransfer.transfer));
}

TEST_F(SyncModelTest, TurningOffReadsOffAtOnceAndTellsTheServiceWhetherToRemoveTheCopy) {
  const auto running = SampleSync::status(sampleNow, true);
  for (const bool removing : {false, true}) {
    auto sync = service(running);
    auto watched = model(sync, running);  // not watching: the off comes from the model itself
    watched->askToTurnOff();
    EXPECT_TRUE(watched->isConfirmingTurnOff());
    watched->turnOff(removing);
    EXPECT_TRUE(watched->isWorking());
    ASSERT_TRUE(waitUntil([&] { return !watched->isWorking(); }));
    EXPECT_FALSE(watched->isOn());
    EXPECT_EQ(watched->statusText(), "Off. Your library is on this computer only.");
    EXPECT_EQ(sync->turnedOffRemovingCloudCopy(), removing);
    EXPECT_TRUE(watched->isConfirmingTurnOff());  // the view closes its own confirmation
  }
}

TEST_F(SyncModelTest, AGuardedOperationWhileAnotherRunsIsDropped) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service<HeldKeyService>(running);
  auto watched = model(sync, running);
  watched->showRecoveryKey();
  ASSERT_TRUE(watched->isWorking());
  watched->turnOff(true);
  QSignalSpy deletions(watched.get(), &SyncModel::deletionFinished);
  watched->deleteEverything();
  ASSERT_EQ(deletions.count(), 1);
  EXPECT_FALSE(deletions.front().at(0).toBool());
  sync->release();
  ASSERT_TRUE(waitUntil([&] { return !watched->isWorking(); }));
  EXPECT_EQ(watched->shownRecoveryKey(), SampleSyncService::sampleRecoveryKey);
  EXPECT_EQ(sync->turnedOffRemovingCloudCopy(), std::nullopt);
  EXPECT_EQ(sync->deleted(), std::nullopt);
  EXPECT_TRUE(watched->isOn());
  watched->hideRecoveryKey();
  EXPECT_TRUE(watched->shownRecoveryKey().isEmpty());
}

TEST_F(SyncModelTest, AFailedDeletionKeepsTheChoiceOpenWithItsFailureAndTheNextClearsIt) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto watched = model(sync, running);
  watched->setDeletesEverywhere(false);
  watched->chooseDeletionScope();
  EXPECT_TRUE(watched->deletesEverywhere());  // not remembered from an earlier prompt
  EXPECT_TRUE(watched->isChoosingDeletionScope());
  watched->setDeletesEverywhere(false);

  sync->failNextCall(SyncFailure::noConnection);
  QSignalSpy deletions(watched.get(), &SyncModel::deletionFinished);
  watched->deleteEverything();
  ASSERT_TRUE(waitUntil([&] { return deletions.count() == 1; }));
  EXPECT_FALSE(deletions.at(0).at(0).toBool());
  EXPECT_EQ(watched->failure(), SyncFailure::noConnection);
  EXPECT_EQ(watched->failureText(), "There is no network connection. Try again when there is one.");
  EXPECT_TRUE(watched->isChoosingDeletionScope());
  EXPECT_FALSE(watched->isWorking());

  watched->deleteEverything();
  EXPECT_EQ(watched->failure(), std::nullopt);  // cleared as it starts
  ASSERT_TRUE(waitUntil([&] { return deletions.count() == 2; }));
  EXPECT_TRUE(deletions.at(1).at(0).toBool());
  EXPECT_FALSE(deletions.at(1).at(1).toBool());  // this device only
  EXPECT_EQ(sync->deleted(), SyncDeletionScope::thisDeviceOnly);
  EXPECT_FALSE(watched->isChoosingDeletionScope());
}

TEST_F(SyncModelTest, OnceSyncIsOffTheDeletionPromptConfirmsAndDeletesOnThisDeviceOnly) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto watched = model(sync, running);
  watched->chooseDeletionScope();
  EXPECT_EQ(watched->deletionPrompt(), DeletionPrompt::chooseScope);
  EXPECT_EQ(watched->deletionSheet().value("deleteTitle"), "Delete on all devices and in iCloud");

  QSignalSpy sheet(watched.get(), &SyncModel::deletionSheetChanged);
  watched->turnOff(false);
  ASSERT_TRUE(waitUntil([&] { return !watched->isOn(); }));
  EXPECT_GE(sheet.count(), 1);
  EXPECT_EQ(watched->deletionPrompt(), DeletionPrompt::confirmOnThisDevice);
  EXPECT_FALSE(watched->asksDeletionScope());
  EXPECT_EQ(watched->deletionSheet().value("title"), "Delete everything on this computer?");
  EXPECT_TRUE(watched->deletesEverywhere());  // the earlier choice stays, but is not what is sent

  QSignalSpy deletions(watched.get(), &SyncModel::deletionFinished);
  watched->deleteEverything();
  ASSERT_TRUE(waitUntil([&] { return deletions.count() == 1; }));
  EXPECT_TRUE(deletions.front().at(0).toBool());
  EXPECT_FALSE(deletions.front().at(1).toBool());
  EXPECT_EQ(sync->deleted(), SyncDeletionScope::thisDeviceOnly);
}

TEST_F(SyncModelTest, ACancelledFailureIsKeptButShowsNoMessage) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto watched = model(sync, running);
  sync->failNextCall(SyncFailure::cancelled);
  watched->showRecoveryKey();
  ASSERT_TRUE(waitUntil([&] { return !watched->isWorking(); }));
  EXPECT_EQ(watched->failure(), SyncFailure::cancelled);
  EXPECT_TRUE(watched->failureText().isEmpty());
  EXPECT_TRUE(watched->shownRecoveryKey().isEmpty());
}

TEST_F(SyncModelTest, ChoicesShowAtOnceAndReachTheServiceWhole) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto watched = model(sync, running);
  QSignalSpy changes(watched.get(), &SyncModel::statusChanged);
  watched->setKeepsAllSound(true);
  EXPECT_TRUE(watched->keepsAllSound());
  EXPECT_EQ(changes.count(), 1);
  watched->setSyncsSound(false);
  const SyncChoices expected{SyncContent::transcriptsOnly, false, SoundFromOtherDevices::keepAll};
  EXPECT_EQ(watched->status().choices, expected);
  ASSERT_TRUE(waitUntil([&] { return sync->status().choices == expected; }));

  watched->performProblemButton(0);  // no problem listed: nothing to do
  settle();
  EXPECT_TRUE(sync->performed().empty());
}

TEST_F(SyncModelTest, EachPairingIsAFreshModelOverTheServiceUntilItEnds) {
  const auto running = SampleSync::status(sampleNow, false);
  auto sync = service(running);
  auto settings = model(sync, running);
  settings->startPairing();  // no makers: nothing to show
  EXPECT_EQ(settings->pairing(), nullptr);

  PairingLog log;
  settings->setPairingMakers(log.makers());
  settings->startPairing();
  QPointer first = settings->pairing();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(log.services.size(), 1u);
  EXPECT_EQ(log.services[0], sync);
  settings->endPairing();
  EXPECT_EQ(settings->pairing(), nullptr);
  deleteDropped();
  EXPECT_TRUE(first.isNull());

  settings->startPairing();
  EXPECT_NE(settings->pairing(), nullptr);
  EXPECT_EQ(log.services.size(), 2u);
}

TEST_F(SyncModelTest, ProblemButtonsCarryTheirOwnActions) {
  auto troubled = SampleSync::status(sampleNow, false);
  troubled.problems = {SampleSync::twoDeviceChange(), StorageFull{4}};
  auto sync = service(troubled);
  auto watched = model(sync, troubled);
  watched->performProblemButton(0);
  ASSERT_TRUE(waitUntil([&] { return sync->performed().size() == 1; }));
  EXPECT_EQ(sync->performed().front(),
            (SyncProblemAction{SyncProblemAction::Kind::reviewChanges, SampleSync::twoDeviceChange().recordingID}));
}

}  // namespace
