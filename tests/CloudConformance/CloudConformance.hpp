#pragma once
// What every record cloud of the sync engine must do alike, whatever keeps
// the records: a suite of cases run against each backend. A backend's test
// binary includes this header once and instantiates the suite with a maker
// of its backend:
//
//   INSTANTIATE_TEST_SUITE_P(Backends, CloudConformanceTest,
//                            ::testing::Values(NamedBackend{"Memory", makeMemoryBackend}),
//                            backendName);
//
// The cases run as two or three devices of one account, each its own
// database with its own delegate.
#include "CloudConformance/CloudDevices.hpp"
#include "TolvaSync/SyncConfiguration.hpp"

namespace tolva::TolvaSync::Testing {

class CloudConformanceTest : public ::testing::TestWithParam<NamedBackend> {
 protected:
  std::unique_ptr<CloudBackend> backend;

  void SetUp() override {
    backend = GetParam().make();
    if (!backend) GTEST_SKIP() << GetParam().name << " cannot run here";
  }
  Device started(std::shared_ptr<CloudDatabase> database, std::optional<Bytes> state = std::nullopt) {
    Device device{std::move(database)};
    device.database->start(device.delegate, std::move(state));
    return device;
  }
  Device newDevice() { return started(backend->newDevice()); }
};

TEST_P(CloudConformanceTest, AFirstStartSignsInAndALaterStartResumesQuietly) {
  auto a = newDevice();
  ASSERT_FALSE(a.delegate->events.empty());
  EXPECT_EQ(a.delegate->events.front(),
            (CloudEvent{CloudEvent::AccountChanged{CloudAccountChange::signedIn(backend->accountName())}}));
  ASSERT_TRUE(a.lastState());

  auto again = started(backend->sameDevice(*a.database), a.lastState());
  EXPECT_TRUE(again.delegate->all<CloudEvent::AccountChanged>().empty());
  EXPECT_FALSE(again.delegate->all<CloudEvent::StateChanged>().empty());
}

TEST_P(CloudConformanceTest, SavesWithAStaleTagAreRefusedWithTheCurrentVersion) {
  auto a = newDevice();
  auto b = newDevice();
  const auto first = a.send({sealed("r", {1})});
  ASSERT_EQ(first.saved.size(), 1u);
  const auto firstTag = first.saved[0].systemFields;
  ASSERT_TRUE(firstTag);
  EXPECT_EQ(first.saved[0], asStored(sealed("r", {1}), firstTag));

  auto fresh = sealed("r", {2});
  fresh.systemFields = firstTag;
  const auto second = a.send({fresh});
  ASSERT_EQ(second.saved.size(), 1u);
  EXPECT_NE(second.saved[0].systemFields, firstTag);

  // Another device still holding the first tag, or none, changed an older version.
  for (const auto& stale : {firstTag, std::optional<Bytes>()}) {
    auto late = sealed("r", {3});
    late.systemFields = stale;
    const auto refused = b.send({late});
    EXPECT_TRUE(refused.saved.empty());
    ASSERT_EQ(refused.failures.size(), 1u);
    EXPECT_EQ(refused.failures[0], CloudSendFailure::changedOnServer(second.saved[0]));
  }
  // With the current tag it goes through.
  auto current = sealed("r", {4});
  current.systemFields = second.saved[0].systemFields;
  EXPECT_EQ(b.send({current}).saved.size(), 1u);
}

TEST_P(CloudConformanceTest, FetchingFromATokenReturnsOnlyOthersChangesSinceIt) {
  auto a = newDevice();
  auto b = newDevice();
  const auto stored = a.send({sealed("r1", {1}), sealed("r2", {2})});
  ASSERT_EQ(stored.saved.size(), 2u);
  EXPECT_TRUE(eventsOf<CloudEvent::Fetched>(a.fetch()).empty());  // its own work does not come back

  const auto first = eventsOf<CloudEvent::Fetched>(b.fetch());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].changed, stored.saved);
  const auto token = b.lastState();

  // r2 changes twice and r1 goes: after the token, each once, as it is now.
  auto r2 = sealed("r2", {3});
  r2.systemFields = stored.saved[1].systemFields;
  const auto changed = a.send({r2});
  auto r2again = sealed("r2", {4});
  r2again.systemFields = changed.saved[0].systemFields;
  const auto latest = a.send({r2again}, {{SyncRecordType::folder, "r1"}});

  auto resumed = started(backend->sameDevice(*b.database), token);
  const auto next = eventsOf<CloudEvent::Fetched>(resumed.fetch());
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].changed, latest.saved);
  EXPECT_EQ(next[0].deleted, (std::vector<SyncRecordReference>{{SyncRecordType::folder, "r1"}}));
  // Nothing new: no fetched event, the position is still published.
  const auto quiet = resumed.fetch();
  EXPECT_TRUE(eventsOf<CloudEvent::Fetched>(quiet).empty());
  EXPECT_FALSE(eventsOf<CloudEvent::StateChanged>(quiet).empty());
}

TEST_P(CloudConformanceTest, DeletingTheLibraryIsNewsToOtherDevicesOnly) {
  auto a = newDevice();
  auto b = newDevice();
  const auto stored = a.send({sealed("r")});
  a.database->writeKeyCheck({9});
  b.fetch();
  a.database->deleteLibrary();

  EXPECT_FALSE(a.database->zoneExists());
  EXPECT_FALSE(a.database->readKeyCheck());
  EXPECT_TRUE(eventsOf<CloudEvent::ZoneDeleted>(a.fetch()).empty());
  const auto seen = b.fetch();
  EXPECT_EQ(eventsOf<CloudEvent::ZoneDeleted>(seen),
            (std::vector<CloudEvent::ZoneDeleted>{{ZoneDeletionReason::deleted}}));
  EXPECT_TRUE(eventsOf<CloudEvent::Fetched>(seen).empty());

  // A record that was stored before is gone, not new.
  auto old = sealed("r");
  old.systemFields = stored.saved[0].systemFields;
  EXPECT_EQ(b.send({old}).failures,
            (std::vector<CloudSendFailure>{CloudSendFailure::gone({SyncRecordType::folder, "r"})}));
}

TEST_P(CloudConformanceTest, APurgeIsReportedOnceAndLaterRecordsArriveAgain) {
  auto a = newDevice();
  auto b = newDevice();
  a.send({sealed("before")});
  b.fetch();
  backend->purgeZone();
  const auto after = a.send({sealed("after", {5})});

  const auto seen = b.fetch();
  EXPECT_EQ(eventsOf<CloudEvent::ZoneDeleted>(seen),
            (std::vector<CloudEvent::ZoneDeleted>{{ZoneDeletionReason::purged}}));
  const auto fetched = eventsOf<CloudEvent::Fetched>(seen);
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].changed, after.saved);
  EXPECT_TRUE(eventsOf<CloudEvent::ZoneDeleted>(b.fetch()).empty());
}

TEST_P(CloudConformanceTest, TheRecordLimitRefusesOnlyNewRecords) {
  backend->setRecordLimit(2);
  auto a = newDevice();
  const auto stored = a.send({sealed("a"), sealed("b")});
  ASSERT_EQ(stored.saved.size(), 2u);

  auto changedA = sealed("a", {8});
  changedA.systemFields = stored.saved[0].systemFields;
  const auto outcome = a.send({sealed("c"), changedA});
  EXPECT_EQ(outcome.failures,
            (std::vector<CloudSendFailure>{CloudSendFailure::storageFull({SyncRecordType::folder, "c"})}));
  ASSERT_EQ(outcome.saved.size(), 1u);
  EXPECT_EQ(outcome.saved[0].name, "a");
  EXPECT_EQ(outcome.saved[0].payload, (Bytes{8}));
}

TEST_P(CloudConformanceTest, ABatchRefusedWholeForStorageEndsSending) {
  backend->setRecordLimit(0);
  auto a = newDevice();
  a.delegate->batches = {SyncBatch{{sealed("a"), sealed("b")}, {}}, SyncBatch{{sealed("c")}, {}}};
  a.database->sendChanges();
  const auto sent = a.delegate->all<CloudEvent::Sent>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].failures.size(), 2u);
  EXPECT_EQ(a.delegate->batchRequests, 1);
}

TEST_P(CloudConformanceTest, PayloadsOverTheInlineLimitArriveWhole) {
  auto a = newDevice();
  auto b = newDevice();
  const auto limit = static_cast<std::size_t>(SyncConfiguration::largestInlinePayload);
  Bytes inline_(limit), large(limit + 1);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 31 + 7);
  std::copy(large.begin(), large.begin() + static_cast<std::ptrdiff_t>(limit), inline_.begin());
  const auto stored = a.send({sealed("inline", inline_), sealed("large", large), sealed("empty", {})});
  ASSERT_EQ(stored.saved.size(), 3u);

  const auto fetched = eventsOf<CloudEvent::Fetched>(b.fetch());
  ASSERT_EQ(fetched.size(), 1u);
  std::map<std::string, Bytes> payloads;
  for (const auto& record : fetched[0].changed) payloads[record.name] = record.payload;
  EXPECT_EQ(payloads, (std::map<std::string, Bytes>{{"empty", {}}, {"inline", inline_}, {"large", large}}));

  // A large record that shrinks is read inline afterwards, and back again.
  for (const auto& next : {Bytes{1}, large}) {
    const auto current = a.delegate->all<CloudEvent::Sent>().back().saved;
    auto update = sealed("large", next);
    for (const auto& record : current)
      if (record.name == "large") update.systemFields = record.systemFields;
    ASSERT_EQ(a.send({update}).saved.size(), 1u);
    const auto again = eventsOf<CloudEvent::Fetched>(b.fetch());
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again[0].changed.size(), 1u);
    EXPECT_EQ(again[0].changed[0].payload, next);
  }
}

TEST_P(CloudConformanceTest, TheKeyCheckIsNoLibraryByItself) {
  auto a = newDevice();
  EXPECT_FALSE(a.database->readKeyCheck());
  a.database->writeKeyCheck({1, 2});
  a.database->writeKeyCheck({3});
  EXPECT_EQ(a.database->readKeyCheck(), (Bytes{3}));
  EXPECT_FALSE(a.database->zoneExists());
  EXPECT_FALSE(a.database->readListing());

  a.send({sealed("r")});
  EXPECT_TRUE(a.database->zoneExists());
  EXPECT_EQ(newDevice().database->readKeyCheck(), (Bytes{3}));
}

TEST_P(CloudConformanceTest, TheListingCountsTypesAndNamesTheDevices) {
  auto a = newDevice();
  a.send({sealed("d", {1}, SyncRecordType::device)});
  a.send({sealed("f", {2}, SyncRecordType::folder)});
  a.send({sealed("l", {3}, SyncRecordType::logEntry), sealed("t", {4}, SyncRecordType::tombstone)});
  const auto listing = a.database->readListing();
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->counts, (std::map<SyncRecordType, std::int64_t>{{SyncRecordType::folder, 1},
                                                                     {SyncRecordType::logEntry, 1},
                                                                     {SyncRecordType::device, 1},
                                                                     {SyncRecordType::tombstone, 1}}));
  EXPECT_TRUE(listing->lastChange);
  ASSERT_TRUE(listing->lastAuthored);
  EXPECT_EQ(listing->lastAuthored->name, "f");  // log entries and tombstones never change
  ASSERT_EQ(listing->devices.size(), 1u);
  EXPECT_EQ(listing->devices[0].payload, (Bytes{1}));
}

TEST_P(CloudConformanceTest, AStoppedDatabaseNeitherFetchesNorSends) {
  auto a = newDevice();
  a.database->stop();
  const auto before = a.delegate->events.size();
  a.delegate->batches.push_back({{sealed("r")}, {}});
  a.database->sendChanges();
  a.database->fetchChanges();
  EXPECT_EQ(a.delegate->events.size(), before);
  EXPECT_EQ(a.delegate->batchRequests, 0);
}

}  // namespace tolva::TolvaSync::Testing
