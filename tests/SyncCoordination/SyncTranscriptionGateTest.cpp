#include "SyncCoordination/SyncTranscriptionGate.hpp"

#include "JobCenter/RecognitionGate.hpp"
#include "Records/EditsFixture.hpp"
#include "TolvaSync/SyncPeer.hpp"

#include <gtest/gtest.h>

#include <future>

namespace tolva::SyncCoordination {
namespace {

using TolvaSync::Testing::SyncPeer;
using TolvaCore::Uuid;

struct FixedEligibility final : DeviceCapacity::DeviceEligibilityChecking {
  DeviceCapacity::DeviceTier tier = DeviceCapacity::DeviceTier::transcribes;
  DeviceCapacity::DeviceAssessment assess() const override {
    DeviceCapacity::DeviceAssessment assessment;
    assessment.tier = tier;
    return assessment;
  }
};

class SyncTranscriptionGateTest : public ::testing::Test {
 protected:
  std::shared_ptr<TolvaSync::InMemoryCloud> cloud = std::make_shared<TolvaSync::InMemoryCloud>();
  SyncPeer a{cloud};
  SyncPeer b{cloud, a.sharingKeys()};
  std::shared_ptr<FixedEligibility> eligibility = std::make_shared<FixedEligibility>();
  std::shared_ptr<SyncTranscriptionGate::Library> library = std::make_shared<SyncTranscriptionGate::Library>();
  std::shared_ptr<SyncTranscriptionGate> gate = std::make_shared<SyncTranscriptionGate>(eligibility, library);

  void SetUp() override {
    a.engine->turnOn();
    b.engine->turnOn();
  }
  void openOnB() { library->setStore(std::shared_ptr<Records::RecordsStore>(b.store.get(), [](auto*) {})); }

  // A recording made on `a`, carried to `b`, where another device is expected to transcribe it.
  Uuid arrival() {
    const auto session = a.makeSession(a.makeFolder().id);
    a.engine->sync();
    b.engine->sync();
    return session.id;
  }
  void transcriptFromA(const Uuid& recording) {
    a.store->saveMachineTranscript(Records::Testing::SmallTranscript().machine, recording);
    a.engine->sync();
    b.engine->sync();
  }
};

TEST_F(SyncTranscriptionGateTest, WithoutSyncOnlyTheDeviceDecides) {
  const auto any = Uuid::random();
  EXPECT_TRUE(gate->mayTranscribe(any));
  EXPECT_TRUE(gate->shouldContinue(any));
  eligibility->tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  EXPECT_FALSE(gate->mayTranscribe(any));
  EXPECT_TRUE(gate->shouldContinue(any));
}

TEST_F(SyncTranscriptionGateTest, WithSyncTheStoredExpectationDecides) {
  const auto waiting = arrival();
  const auto taken = arrival();
  const auto transcribed = arrival();
  const auto madeHere = b.makeSession(b.makeFolder().id).id;
  b.store->transcribeHere(taken);
  transcriptFromA(transcribed);
  openOnB();

  const struct {
    const char* name;
    Uuid session;
    std::optional<TolvaCore::JobStage> stage;
    bool may;
    bool goesOn;
  } cases[] = {
      {"expected from another device", waiting, std::nullopt, false, false},
      {"taken over here", taken, std::nullopt, true, true},
      {"made here", madeHere, std::nullopt, true, true},
      {"transcript here, merging not done", transcribed, TolvaCore::JobStage::merged, true, false},
      {"transcript here, ready", transcribed, TolvaCore::JobStage::readyForReview, false, false},
      {"unknown", Uuid::random(), std::nullopt, false, false},
  };
  for (const auto& entry : cases) {
    if (entry.stage) b.store->setStage(*entry.stage, entry.session);
    EXPECT_EQ(gate->mayTranscribe(entry.session), entry.may) << entry.name;
    EXPECT_EQ(gate->shouldContinue(entry.session), entry.goesOn) << entry.name;
  }

  eligibility->tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  EXPECT_FALSE(gate->mayTranscribe(madeHere));
  EXPECT_TRUE(gate->shouldContinue(madeHere));

  library->setStore(nullptr);
  EXPECT_TRUE(gate->shouldContinue(waiting));
}

// The job center's gate holds a job for a pause; meanwhile the transcript
// arrives from another device, so the job ends when the pause lifts.
TEST_F(SyncTranscriptionGateTest, AJobHeldWhileAnotherDeviceTranscribesIsCancelledWhenReleased) {
  const auto recording = arrival();
  b.store->transcribeHere(recording);
  openOnB();

  auto hold = std::make_shared<JobCenter::BackgroundHold>();
  hold->setRecording(true);
  JobCenter::RecognitionGate jobGate(recording, hold, std::make_shared<Platform::ManualThermalState>(), gate,
                                     std::chrono::milliseconds(20), [](auto, bool) {});
  auto job = std::async(std::launch::async, [&] { jobGate.waitUntilOpen({}); });
  EXPECT_EQ(job.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

  transcriptFromA(recording);
  hold->setRecording(false);
  EXPECT_THROW(job.get(), TolvaCore::CancellationError);

  // A job this device still transcribes passes once the hold lifts.
  const auto mine = b.makeSession(b.makeFolder().id).id;
  JobCenter::RecognitionGate myGate(mine, hold, std::make_shared<Platform::ManualThermalState>(), gate,
                                    std::chrono::milliseconds(20), [](auto, bool) {});
  EXPECT_NO_THROW(myGate.waitUntilOpen({}));
}

}  // namespace
}  // namespace tolva::SyncCoordination
