#include "EditsFixture.hpp"
#include "TwoDevicesFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using Kind = TranscriptExpectation::Kind;

class TranscriberTest : public TwoDevicesTest {
 protected:
  Folder folder;
  Session session;

  // A session recorded on `a`, arrived on `b`.
  void SetUp() override {
    TwoDevicesTest::SetUp();
    folder = a.makeFolder();
    session = a.makeSession(folder.id);
    carry(a, b);
  }

  SyncDevice device(const Uuid& id, SyncDeviceTier tier, bool takesArrivals, double lastSeen, std::string name) {
    return {id, std::move(name), "Mac", tier, takesArrivals, clockAt(lastSeen)};
  }
  void listDevices(const std::vector<SyncDevice>& devices) {
    b.store->write([&](Database& database) { b.store->writeDevices(database, devices); });
  }
};

TEST_F(TranscriberTest, ExpectationFollowsTheChoiceOrder) {
  const auto origin = a.id();
  const auto c = Uuid::random();
  const auto d = Uuid::random();
  using T = SyncDeviceTier;
  struct Case {
    const char* name;
    std::vector<SyncDevice> devices;
    std::optional<Uuid> expected;
  };
  const Case cases[] = {
      {"the recording device transcribes",
       {device(origin, T::transcribesSlowly, false, 1, "a"), device(c, T::transcribes, true, 9, "c")}, origin},
      {"a reader-only origin: the taker seen last",
       {device(origin, T::readsAndRecordsOnly, false, 1, "a"), device(c, T::transcribes, true, 5, "c"),
        device(d, T::transcribes, true, 7, "d")},
       d},
      {"an unlisted origin, equal times: the first listed",
       {device(c, T::transcribes, true, 5, "c"), device(d, T::transcribesSlowly, true, 5, "d")}, c},
      {"takers that cannot transcribe do not count",
       {device(c, T::readsAndRecordsOnly, true, 5, "c"), device(d, T::transcribes, false, 9, "d")}, std::nullopt},
      {"never this device",
       {device(b.id(), T::transcribes, true, 9, "b")}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    listDevices(c.devices);
    const auto expectation = b.store->transcriptExpectation(session.id);
    EXPECT_EQ(expectation.kind, Kind::waiting);
    EXPECT_EQ(expectation.waitingFor ? std::optional(expectation.waitingFor->id) : std::nullopt, c.expected);
  }
}

TEST_F(TranscriberTest, HereOrPresent) {
  EXPECT_EQ(a.store->transcriptExpectation(session.id).kind, Kind::here);
  b.store->transcribeHere(session.id);
  b.store->transcribeHere(session.id);
  EXPECT_EQ(b.store->transcriptExpectation(session.id).kind, Kind::here);
  a.store->saveMachineTranscript(SmallTranscript().machine, session.id);
  carry(a, b);
  // An arrived transcript takes the job away from this device.
  EXPECT_EQ(b.store->transcriptExpectation(session.id).kind, Kind::present);
  const auto missing = Uuid::random();
  EXPECT_TRUE(throwsError([&] { b.store->transcribeHere(missing); }, RecordsError::sessionNotFound(missing)));
  EXPECT_TRUE(throwsError([&] { b.store->transcriptExpectation(missing); }, RecordsError::sessionNotFound(missing)));
}

TEST_F(TranscriberTest, ArrivalsAwaitingTranscriptNeedListedSound) {
  EXPECT_TRUE(b.store->arrivalsAwaitingTranscript().empty());
  a.store->recordSoundPart(session.id, {SoundPart{0, "p0.part", 0, 10, Bytes(32, 1)}}, clockAt(100));
  carry(a, b);
  EXPECT_EQ(b.store->arrivalsAwaitingTranscript(), std::vector<Uuid>{session.id});
  EXPECT_TRUE(a.store->arrivalsAwaitingTranscript().empty());
  b.store->transcribeHere(session.id);
  EXPECT_TRUE(b.store->arrivalsAwaitingTranscript().empty());
}

}  // namespace
}  // namespace tolva::Records::Testing
