#include "TolvaSync/InMemoryCloudDatabase.hpp"

#include "CloudConformance/CloudDevices.hpp"
#include "TolvaCore/Json.hpp"

#include <gtest/gtest.h>

namespace tolva::TolvaSync {
namespace {

using Records::SyncRecordType;
using TolvaCore::Uuid;

// The conformance suite's delegate, which also reads back the last state
// the database stored.
struct RecordingDelegate : Testing::RecordingDelegate {
  TolvaCore::Json lastState() const {
    const auto states = all<CloudEvent::StateChanged>();
    return TolvaCore::Json::parse(states.back().state);
  }
};

SealedSyncRecord record(std::string name) { return {SyncRecordType::folder, std::move(name), 1, Bytes{7}}; }

class InMemoryCloudDatabaseTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  InMemoryCloudDatabase a{cloud, Uuid::random()};
  InMemoryCloudDatabase b{cloud, Uuid::random()};
  std::shared_ptr<RecordingDelegate> toA = std::make_shared<RecordingDelegate>();
  std::shared_ptr<RecordingDelegate> toB = std::make_shared<RecordingDelegate>();
};

TEST_F(InMemoryCloudDatabaseTest, AFirstStartSignsInAndPublishesItsBookkeeping) {
  a.start(toA, std::nullopt);
  ASSERT_EQ(toA->events.size(), 2u);
  EXPECT_EQ(toA->events[0], (CloudEvent{CloudEvent::AccountChanged{CloudAccountChange::signedIn("account-1")}}));
  EXPECT_EQ(toA->lastState(), (TolvaCore::Json{{"position", 0}, {"generation", 0}, {"account", "account-1"}}));
}

TEST_F(InMemoryCloudDatabaseTest, SavedStateNamesTheAccountItWasTakenUnder) {
  a.start(toA, std::nullopt);
  const auto saved = toA->all<CloudEvent::StateChanged>().back().state;

  auto again = std::make_shared<RecordingDelegate>();
  a.start(again, saved);
  EXPECT_TRUE(again->all<CloudEvent::AccountChanged>().empty());

  cloud->switchAccount("account-2");
  auto switched = std::make_shared<RecordingDelegate>();
  a.start(switched, saved);
  EXPECT_EQ(switched->all<CloudEvent::AccountChanged>(),
            (std::vector{CloudEvent::AccountChanged{CloudAccountChange::switched("account-2")}}));

  for (const std::string junk : {"not json", R"({"position":-1,"generation":0})", R"({"generation":0})"}) {
    auto fresh = std::make_shared<RecordingDelegate>();
    a.start(fresh, Bytes(junk.begin(), junk.end()));
    EXPECT_EQ(fresh->all<CloudEvent::AccountChanged>(),
              (std::vector{CloudEvent::AccountChanged{CloudAccountChange::signedIn("account-2")}}))
        << junk;
  }
}

TEST_F(InMemoryCloudDatabaseTest, WhatOneSendsTheOtherFetches) {
  a.start(toA, std::nullopt);
  b.start(toB, std::nullopt);
  toA->batches.push_back({{record("r")}, {}});
  a.setHasPendingChanges(true);
  EXPECT_TRUE(a.waiting());
  a.sendChanges();
  EXPECT_FALSE(a.waiting());
  const auto sent = toA->all<CloudEvent::Sent>();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].saved.size(), 1u);
  EXPECT_EQ(toA->batchRequests, 2);  // the second answer was empty

  b.fetchChanges();
  EXPECT_EQ(toB->all<CloudEvent::Fetched>(), (std::vector{CloudEvent::Fetched{{sent[0].saved[0]}, {}}}));
  a.fetchChanges();
  EXPECT_TRUE(toA->all<CloudEvent::Fetched>().empty());
  EXPECT_EQ(a.fetches(), 1);
  EXPECT_EQ(toA->lastState()["position"], 1);

  // Nothing new: no fetched event, but the fetch counts.
  b.fetchChanges();
  EXPECT_EQ(toB->all<CloudEvent::Fetched>().size(), 1u);
  EXPECT_EQ(b.fetches(), 2);
}

TEST_F(InMemoryCloudDatabaseTest, ABatchRefusedWholeEndsSending) {
  cloud->setRecordLimit(0);
  a.start(toA, std::nullopt);
  toA->batches = {{{record("x")}, {}}, {{record("y")}, {}}};
  a.sendChanges();
  const auto sent = toA->all<CloudEvent::Sent>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].failures, (std::vector{CloudSendFailure::storageFull({SyncRecordType::folder, "x"})}));
  EXPECT_EQ(toA->batchRequests, 1);
}

TEST_F(InMemoryCloudDatabaseTest, ZoneDeletionsReachOnlyTheOthers) {
  a.start(toA, std::nullopt);
  b.start(toB, std::nullopt);
  a.deleteLibrary();
  a.fetchChanges();
  b.fetchChanges();
  EXPECT_TRUE(toA->all<CloudEvent::ZoneDeleted>().empty());
  EXPECT_EQ(toB->all<CloudEvent::ZoneDeleted>(), (std::vector{CloudEvent::ZoneDeleted{ZoneDeletionReason::deleted}}));

  toB->batches.push_back({{record("before")}, {}});
  b.sendChanges();
  cloud->purgeZone();
  cloud->putRecord(record("after"));
  a.fetchChanges();
  EXPECT_EQ(toA->all<CloudEvent::ZoneDeleted>(), (std::vector{CloudEvent::ZoneDeleted{ZoneDeletionReason::purged}}));
  const auto fetched = toA->all<CloudEvent::Fetched>();
  // Only what was stored after the purge: "before" went with the zone.
  ASSERT_EQ(fetched.size(), 1u);
  ASSERT_EQ(fetched[0].changed.size(), 1u);
  EXPECT_EQ(fetched[0].changed[0].name, "after");
}

TEST_F(InMemoryCloudDatabaseTest, TheKeyCheckAloneIsNoLibrary) {
  a.writeKeyCheck({1, 2});
  EXPECT_FALSE(a.zoneExists());
  EXPECT_FALSE(a.readListing());
  EXPECT_EQ(b.readKeyCheck(), (Bytes{1, 2}));
  cloud->putRecord(record("r"));
  EXPECT_TRUE(a.zoneExists());
}

TEST_F(InMemoryCloudDatabaseTest, StopForgetsTheDelegateAndTheCount) {
  a.start(toA, std::nullopt);
  a.fetchChanges();
  a.stop();
  EXPECT_EQ(a.fetches(), 0);
  const auto before = toA->events.size();
  a.fetchChanges();
  a.sendChanges();
  a.announceAvailability(false);
  EXPECT_EQ(a.fetches(), 0);
  EXPECT_EQ(toA->events.size(), before);
}

}  // namespace
}  // namespace tolva::TolvaSync
