#include "SyncUI/SampleSync.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;

namespace {

const auto now = TolvaCore::Date::fromUnixSeconds(1'800'000'000);

class SampleService : public testing::Test {
 protected:
  SampleSyncService service{SampleSync::status(std::nullopt, true), SampleSync::librarySummary(),
                            SampleSync::estimate(), false, [] { return now; }};
};

TEST_F(SampleService, StreamsStartWithTheCurrentStatusAndGetEveryPublication) {
  auto early = service.statusUpdates();
  auto changed = service.status();
  changed.isWaitingForICloud = true;
  service.publish(changed);
  auto late = service.statusUpdates();
  EXPECT_EQ(early->tryNext(), SampleSync::status(std::nullopt, true));
  EXPECT_EQ(early->tryNext(), changed);
  EXPECT_EQ(late->tryNext(), changed);  // a late subscriber starts at the current status
  EXPECT_EQ(late->tryNext(), std::nullopt);
}

TEST_F(SampleService, AnArmedFailureIsUsedOnceAndOnlyByOperationsThatCanFail) {
  service.failNextCall(SyncFailure::noConnection);
  EXPECT_EQ(service.sizeEstimate(), SampleSync::estimate());  // cannot fail: leaves it armed
  try {
    service.lookForLibrary();
    FAIL() << "the armed failure was not thrown";
  } catch (const SyncError& error) {
    EXPECT_EQ(error.failure, SyncFailure::noConnection);
  }
  EXPECT_EQ(service.lookForLibrary(), SampleSync::librarySummary());

  service.failNextCall(SyncFailure::iCloudUnavailable);
  try {
    service.joinWithRecoveryKey("x");
    FAIL() << "the armed failure was not thrown";
  } catch (const RecoveryKeyRejection& rejection) {
    EXPECT_EQ(rejection, RecoveryKeyRejection(RecoveryKeyRejection::Kind::failed, SyncFailure::iCloudUnavailable));
  }
}

TEST_F(SampleService, TurningOffPublishesExactlyTheOffStatus) {
  auto stream = service.statusUpdates();
  stream->tryNext();
  service.turnOff(true);
  EXPECT_EQ(stream->tryNext(), SyncStatus::off());
  EXPECT_EQ(service.turnedOffRemovingCloudCopy(), true);
  EXPECT_FALSE(service.status().mentionsPatientFiles);
}

TEST_F(SampleService, PausingWithoutATransferPublishesNothingAndWithOneHoldsIt) {
  auto stream = service.statusUpdates();
  stream->tryNext();
  service.pauseTransfer();
  EXPECT_TRUE(service.soundPaused());
  EXPECT_EQ(stream->tryNext(), std::nullopt);

  auto running = service.status();
  running.transfer = SampleSync::transfer();
  service.publish(running);
  stream->tryNext();
  service.pauseTransfer();
  EXPECT_EQ(stream->tryNext()->transfer->hold, SyncTransfer::Hold::paused);
  service.resumeTransfer();
  EXPECT_EQ(stream->tryNext()->transfer->hold, std::nullopt);
}

TEST_F(SampleService, RecoveryKeyMustBeTypedWithoutDashes) {
  EXPECT_THROW(service.joinWithRecoveryKey(SampleSyncService::sampleRecoveryKey), RecoveryKeyRejection);
  EXPECT_FALSE(service.joined());
  service.joinWithRecoveryKey("K7PQM2XD9RTH4WNBC8FJV3LSY6GEZA5U");
  EXPECT_TRUE(service.joined());
  EXPECT_TRUE(service.status().isOn);
}

TEST_F(SampleService, PairingAnswersAreUsedOnceUntilANewRequest) {
  auto kindOf = [&](const std::string& answer) {
    try {
      service.acceptPairingAnswer(answer);
    } catch (const PairingFailure& failure) {
      return std::optional(failure.kind);
    }
    return std::optional<PairingFailure::Kind>();
  };
  EXPECT_EQ(kindOf(SampleSyncService::sampleRequestCode), PairingFailure::Kind::unreadable);
  EXPECT_EQ(kindOf("TOLVA-KEY1.other"), PairingFailure::Kind::notForThisRequest);
  EXPECT_EQ(kindOf(std::string(SampleSyncService::sampleAnswerCode) + "\n"), std::nullopt);
  EXPECT_EQ(kindOf(SampleSyncService::sampleAnswerCode), PairingFailure::Kind::alreadyUsed);
  EXPECT_EQ(service.makePairingRequest(), SampleSyncService::sampleRequestCode);
  EXPECT_EQ(kindOf(SampleSyncService::sampleAnswerCode), std::nullopt);

  EXPECT_EQ(service.answerPairingRequest(std::string(" ") + SampleSyncService::sampleRequestCode),
            (PairingAnswer{SampleSyncService::sampleAnswerCode, now.advanced(120)}));
  EXPECT_THROW(service.answerPairingRequest(SampleSyncService::sampleAnswerCode), PairingFailure);
}

TEST_F(SampleService, RecordsWhatItWasAsked) {
  const SyncChoices choices{SyncContent::transcriptsOnly, true, SoundFromOtherDevices::keepAll};
  EXPECT_EQ(service.turnOn(choices), SampleSyncService::sampleRecoveryKey);
  EXPECT_EQ(service.startedWith(), choices);
  EXPECT_EQ(service.status().choices, choices);
  service.setRecoveryKeySaved(false);
  EXPECT_EQ(service.recoveryKeySaved(), false);
  service.perform({SyncProblemAction::Kind::openSettings, {}});
  EXPECT_EQ(service.performed(), (std::vector<SyncProblemAction>{{SyncProblemAction::Kind::openSettings, {}}}));
  service.deleteEverything(SyncDeletionScope::thisDeviceOnly);
  EXPECT_EQ(service.deleted(), SyncDeletionScope::thisDeviceOnly);
  EXPECT_EQ(service.status(), SyncStatus::off());
}

}  // namespace
