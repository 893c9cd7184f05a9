#include "SyncPeer.hpp"

#include "TolvaSync/TranscriptionArbiter.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

// Counts what the arbiter asks of the sound transfer.
struct SoundTransferCalls : SoundTransferring {
  int runs = 0;
  std::vector<Uuid> fetched;
  bool fetchFails = false;

  void run(bool retryingStorage) override {
    EXPECT_FALSE(retryingStorage);
    ++runs;
  }
  void fetchSound(const Uuid& recording, std::optional<std::int64_t> count) override {
    EXPECT_FALSE(count);
    if (fetchFails) throw CloudUnreachable();
    fetched.push_back(recording);
  }
};

class TranscriptionArbiterTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer a{cloud};
  SyncPeer b{cloud, a.sharingKeys()};
  std::shared_ptr<SoundTransferCalls> sound = std::make_shared<SoundTransferCalls>();
  TranscriptionArbiter arbiter{std::shared_ptr<Records::RecordsStore>(b.store.get(), [](auto*) {}), sound};

  // A recording made on `a` with listed sound and no transcript yet, carried to `b`.
  Uuid arrival() {
    const auto folder = a.makeFolder();
    const auto session = a.makeSession(folder.id);
    a.store->recordSoundPart(session.id, {Records::SoundPart{0, "p0.part", 0, 10, Bytes(32, 1)}}, a.later(1));
    a.engine->sync();
    b.engine->sync();
    return session.id;
  }
  void transcribeArrivals(bool on) {
    auto settings = b.store->soundSettings();
    settings.transcribesArrivals = on;
    b.store->saveSoundSettings(settings, b.later(1));
  }

  void SetUp() override {
    a.engine->turnOn();
    b.engine->turnOn();
  }
};

TEST_F(TranscriptionArbiterTest, ArrivalsAreTakenOnlyWhenThisDeviceTranscribesThem) {
  const auto recording = arrival();
  EXPECT_FALSE(arbiter.mayTranscribe(recording));  // another device is expected to
  EXPECT_FALSE(arbiter.shouldContinue(recording));

  EXPECT_TRUE(arbiter.takeArrivals().empty());
  EXPECT_EQ(sound->runs, 0);

  transcribeArrivals(true);
  EXPECT_EQ(arbiter.takeArrivals(), std::vector{recording});
  EXPECT_EQ(sound->runs, 1);
  EXPECT_TRUE(arbiter.mayTranscribe(recording));
  EXPECT_TRUE(arbiter.shouldContinue(recording));

  // Nothing left waiting: the transfer is not touched.
  EXPECT_TRUE(arbiter.takeArrivals().empty());
  EXPECT_EQ(sound->runs, 1);
}

TEST_F(TranscriptionArbiterTest, TheGateAnswersFromTheStoredExpectation) {
  const auto folder = b.makeFolder();
  const auto recordedHere = b.makeSession(folder.id);
  EXPECT_TRUE(arbiter.mayTranscribe(recordedHere.id));
  b.store->saveMachineTranscript(Records::Testing::SmallTranscript().machine, recordedHere.id);
  EXPECT_FALSE(arbiter.mayTranscribe(recordedHere.id));  // already present
  // A failed read is no, never a failure.
  EXPECT_FALSE(arbiter.mayTranscribe(Uuid::random()));
  EXPECT_FALSE(arbiter.shouldContinue(Uuid::random()));
}

TEST_F(TranscriptionArbiterTest, TakingOneOverFetchesItsSoundAndStaysWhenTheFetchFails) {
  const auto recording = arrival();
  sound->fetchFails = true;
  EXPECT_THROW(arbiter.transcribeHere(recording), CloudUnreachable);
  EXPECT_EQ(arbiter.expectation(recording), Records::TranscriptExpectation::here());
  sound->fetchFails = false;
  const auto other = arrival();
  arbiter.transcribeHere(other);
  EXPECT_EQ(sound->fetched, std::vector{other});
  EXPECT_THROW(arbiter.transcribeHere(Uuid::random()), Records::RecordsError);
  EXPECT_EQ(sound->fetched.size(), 1u);
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
