#include "CoordinatorDevice.hpp"

#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::SyncCoordination::Testing {
namespace {

using TolvaSync::SoundTransferError;

// Two devices of one account: a recording made on the first, its sound sent
// to the cloud, arrives on the second with its sound only in the cloud.
class SyncRequestsTest : public ::testing::Test {
 protected:
  std::shared_ptr<TolvaSync::InMemoryCloud> cloud = std::make_shared<TolvaSync::InMemoryCloud>();
  Vault::InMemoryLibraryKeyStore account;
  CoordinatorDevice maker{cloud, account, "Studio"};
  CoordinatorDevice other{cloud, account};
  Uuid recording;

  void SetUp() override {
    for (auto* device : {&maker, &other}) {
      device->openAndUnlock();
      device->turnOn();
    }
    const auto folder = maker.store->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", "he", {},
                                                  std::nullopt, "", Uuid::random(), maker.clock->currentDate());
    recording = maker.store
                    ->createSession(folder.id, maker.clock->currentDate(), TolvaCore::RecordingMode::session,
                                    std::nullopt, "he", "Session", false, std::nullopt, Uuid::random(),
                                    maker.clock->currentDate())
                    .id;
    const Records::SoundPart part{0, "p0.part", 0, 10, Records::Bytes(32, 1)};
    maker.store->recordSoundPart(recording, {part}, maker.clock->currentDate());
    maker.store->markSoundPartInCloud(maker.store->soundParts(recording).at(0).recordName, maker.clock->currentDate());
    maker.coordinator->syncNow();
    other.coordinator->syncNow();
    ASSERT_EQ(other.store->soundState(recording), Records::SoundState::inCloud);
  }
};

TEST_F(SyncRequestsTest, SoundOnlyInTheCloudIsFetchedAndAFailedFetchSaysWhy) {
  EXPECT_EQ(maker.coordinator->prepareSound(recording), SoundForPlayback::ready);
  EXPECT_TRUE(maker.sound->fetched().empty());  // it is here

  EXPECT_EQ(other.coordinator->prepareSound(recording), SoundForPlayback::ready);
  EXPECT_EQ(other.sound->fetched(), std::vector{recording});

  const struct {
    SoundTransferError::Kind failure;
    SoundForPlayback answer;
  } cases[] = {
      {SoundTransferError::Kind::notFound, SoundForPlayback::notInICloud},
      {SoundTransferError::Kind::interrupted, SoundForPlayback::noConnection},
      {SoundTransferError::Kind::damaged, SoundForPlayback::damaged},
  };
  for (const auto& entry : cases) {
    other.sound->fetchFailure = std::make_exception_ptr(SoundTransferError::of(entry.failure));
    EXPECT_EQ(other.coordinator->prepareSound(recording), entry.answer);
  }
}

// Sound only in the cloud cannot be played while sync is off: the answer is
// "no connection", never "ready" (which would send the review to files that
// are not here and report the sound destroyed).
TEST_F(SyncRequestsTest, SoundInTheCloudWhileSyncIsOffHasNoConnection) {
  other.coordinator->service()->turnOff(false);
  EXPECT_EQ(other.coordinator->prepareSound(recording), SoundForPlayback::noConnection);
  EXPECT_TRUE(other.sound->fetched().empty());
}

TEST_F(SyncRequestsTest, TranscriptWaitsNameTheDeviceAndOfferToTakeOver) {
  EXPECT_FALSE(maker.coordinator->transcriptWait(recording));  // transcribed where it was made
  EXPECT_EQ(other.coordinator->transcriptWait(recording), TranscriptWait(TranscriptWaiting{"Studio", true}));

  other.eligibility->tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  EXPECT_EQ(other.coordinator->transcriptWait(recording), TranscriptWait(TranscriptWaiting{"Studio", false}));
  EXPECT_FALSE(other.coordinator->transcribeHere(recording));
  EXPECT_EQ(other.store->transcriptExpectation(recording).kind, Records::TranscriptExpectation::Kind::waiting);

  other.eligibility->tier = DeviceCapacity::DeviceTier::transcribes;
  int jobsWaiting = 0;
  other.coordinator->setOnJobsWaiting([&] { ++jobsWaiting; });
  EXPECT_EQ(other.coordinator->transcribeHere(recording), SoundForPlayback::ready);
  EXPECT_EQ(other.store->transcriptExpectation(recording), Records::TranscriptExpectation::here());
  EXPECT_EQ(other.sound->fetched(), std::vector{recording});
  EXPECT_FALSE(other.coordinator->transcriptWait(recording));
  EXPECT_TRUE(other.coordinator->gate()->mayTranscribe(recording));
  EXPECT_EQ(jobsWaiting, 0);  // its sound is still only in the cloud here
}

}  // namespace
}  // namespace tolva::SyncCoordination::Testing
