#include "SyncPeer.hpp"

#include "TolvaSync/DevicePairing.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

using Kind = DevicePairingError::Kind;

::testing::AssertionResult failsWith(const std::function<void()>& action, Kind kind) {
  return throwsError(action, DevicePairingError::of(kind));
}

class DevicePairingTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer existing{cloud};
  SyncPeer newcomer{cloud};
  DevicePairing answering{existing.engine, existing.keys, newcomer.clock};
  // Another clock of the existing device, at 1000.7 s after 1970.
  std::shared_ptr<TolvaCore::ManualClock> earlyClock =
      std::make_shared<TolvaCore::ManualClock>(Date::fromUnixSeconds(1000.7));
  DevicePairing asking{newcomer.engine, newcomer.keys, newcomer.clock};

  void SetUp() override {
    existing.makeFolder();
    ASSERT_EQ(existing.engine->turnOn().kind, SyncStart::Kind::started);
    existing.engine->sync();
  }
  void advance(SyncPeer& peer, double seconds) { peer.later(seconds); }
};

TEST_F(DevicePairingTest, ARequestAnsweredInTimeBringsTheKeyAndJoins) {
  const auto request = asking.makeRequest();
  EXPECT_TRUE(request.starts_with("TOLVA-ASK1."));
  ASSERT_TRUE(asking.openRequest());
  EXPECT_EQ(asking.openRequest()->expires, newcomer.clock->currentDate().advanced(600));

  const auto answer = answering.answer(request);
  EXPECT_TRUE(answer.code.starts_with("TOLVA-KEY1."));
  // Made at 1000.7 s: expires at 1120 s exactly.
  DevicePairing early{existing.engine, existing.keys, earlyClock};
  EXPECT_EQ(early.answer(request).expires, Date::fromUnixSeconds(1120));

  asking.receive(answer.code);
  EXPECT_EQ(newcomer.keys->readLibraryKey(), existing.keys->readLibraryKey());
  EXPECT_TRUE(newcomer.store->isSyncEnabled());
  EXPECT_FALSE(asking.openRequest());
  EXPECT_TRUE(failsWith([&] { asking.receive(answer.code); }, Kind::requestSpent));
}

TEST_F(DevicePairingTest, ARequestIsOpenUpToItsExpiryAndThenReadsAsExpired) {
  const auto request = asking.makeRequest();
  const auto answer = answering.answer(request);
  advance(newcomer, 600);
  ASSERT_TRUE(asking.openRequest());  // exactly at its expiry
  newcomer.clock->advance(std::chrono::microseconds(1));
  EXPECT_FALSE(asking.openRequest());
  // Expired, not "already used"; and it is gone afterwards.
  EXPECT_TRUE(failsWith([&] { asking.receive(answer.code); }, Kind::requestExpired));
  EXPECT_TRUE(failsWith([&] { asking.receive(answer.code); }, Kind::requestSpent));
  EXPECT_FALSE(newcomer.keys->readLibraryKey());
}

TEST_F(DevicePairingTest, AnAnswerIsTakenAtTheRequestsExpiryMoment) {
  const auto request = asking.makeRequest();
  advance(newcomer, 599);
  const auto answer = answering.answer(request);
  advance(newcomer, 1);
  asking.receive(answer.code);
  EXPECT_TRUE(newcomer.store->isSyncEnabled());
}

TEST_F(DevicePairingTest, ANewRequestReplacesTheOldOne) {
  const auto first = asking.makeRequest();
  asking.makeRequest();
  const auto answer = answering.answer(first);
  EXPECT_TRUE(failsWith([&] { asking.receive(answer.code); }, Kind::notForThisRequest));
  EXPECT_TRUE(failsWith([&] { asking.receive("TOLVA-KEY1.nonsense"); }, Kind::unreadable));
  EXPECT_TRUE(asking.openRequest());
}

TEST_F(DevicePairingTest, AJoinThatFailsForAPassingReasonIsRetriedWithTheHeldKey) {
  const auto answer = answering.answer(asking.makeRequest());
  newcomer.database->offline = true;
  EXPECT_THROW(asking.receive(answer.code), CloudUnreachable);
  EXPECT_TRUE(asking.openRequest());
  newcomer.database->offline = false;
  asking.receive("any text at all");
  EXPECT_TRUE(newcomer.store->isSyncEnabled());
}

TEST_F(DevicePairingTest, AKeyOfAnotherLibraryEndsThePairing) {
  SyncPeer stranger{cloud};
  stranger.keys->saveLibraryKey(Vault::LibraryKey::generate());
  DevicePairing strangerAnswers{stranger.engine, stranger.keys, newcomer.clock};
  const auto answer = strangerAnswers.answer(asking.makeRequest());
  EXPECT_TRUE(failsWith([&] { asking.receive(answer.code); }, Kind::wrongLibrary));
  EXPECT_FALSE(asking.openRequest());
  EXPECT_FALSE(newcomer.store->isSyncEnabled());
}

TEST_F(DevicePairingTest, OnlyTheAcceptedRequestIsRenewedAndOnlyWithinItsLifetime) {
  DevicePairing answering{existing.engine, existing.keys, earlyClock};
  const auto& existingClock = earlyClock;
  EXPECT_TRUE(failsWith([&] { answering.renewAnswer(); }, Kind::requestSpent));
  const auto request = asking.makeRequest();
  const auto first = answering.answer(request);
  existingClock->advance(std::chrono::seconds(200));
  const auto renewed = answering.renewAnswer();
  EXPECT_NE(renewed.code, first.code);
  EXPECT_EQ(renewed.expires, Date::fromUnixSeconds(1320));
  existingClock->advance(std::chrono::seconds(401));
  EXPECT_TRUE(failsWith([&] { answering.renewAnswer(); }, Kind::requestExpired));
  EXPECT_TRUE(failsWith([&] { answering.renewAnswer(); }, Kind::requestSpent));
  answering.answer(request);
  answering.close();
  EXPECT_TRUE(failsWith([&] { answering.renewAnswer(); }, Kind::requestSpent));
}

TEST_F(DevicePairingTest, AnsweringNeedsAKeyAndAReadableRequest) {
  DevicePairing keyless{newcomer.engine, newcomer.keys, newcomer.clock};
  const auto request = asking.makeRequest();
  EXPECT_TRUE(failsWith([&] { keyless.answer(request); }, Kind::libraryKeyMissing));
  EXPECT_TRUE(failsWith([&] { answering.answer("TOLVA-ASK2." + request.substr(11)); }, Kind::unreadable));
  EXPECT_TRUE(failsWith([&] { answering.answer("TOLVA-ASK1.broken"); }, Kind::unreadable));
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
