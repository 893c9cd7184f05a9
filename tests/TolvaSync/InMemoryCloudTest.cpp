#include "TolvaSync/InMemoryCloud.hpp"

#include <gtest/gtest.h>

namespace tolva::TolvaSync {
namespace {

using Records::SyncRecordType;
using TolvaCore::Date;
using TolvaCore::Uuid;

SealedSyncRecord record(std::string name, SyncRecordType type = SyncRecordType::folder,
                        std::optional<Bytes> systemFields = std::nullopt) {
  return {type, std::move(name), 1, Bytes{1, 2, 3}, std::move(systemFields), Uuid::random(), Date{5}};
}

class InMemoryCloudTest : public ::testing::Test {
 protected:
  InMemoryCloud cloud;
  Uuid me = Uuid::random();
  Uuid other = Uuid::random();

  InMemoryCloud::Outcome save(std::vector<SealedSyncRecord> saves, std::vector<SyncRecordReference> deletes = {},
                              const Uuid& author = {}) {
    return cloud.update([&](InMemoryCloud::State& state) { return state.apply(saves, deletes, author); });
  }
  InMemoryCloud::ChangesSince changes(std::int64_t position, const Uuid& reader) {
    return cloud.read([&](const InMemoryCloud::State& state) { return state.changes(position, reader); });
  }
};

TEST_F(InMemoryCloudTest, AFreshCloudIsEmpty) {
  cloud.read([](const InMemoryCloud::State& state) {
    EXPECT_EQ(state.account, "account-1");
    EXPECT_EQ(state.generation, 0);
    EXPECT_FALSE(state.listing());
    EXPECT_FALSE(state.keyCheck);
  });
}

TEST_F(InMemoryCloudTest, TagsProveWhichVersionASenderChanged) {
  const auto first = save({record("a")}, {}, me);
  ASSERT_EQ(first.saved.size(), 1u);
  EXPECT_EQ(first.saved[0].systemFields, (Bytes{'t', 'a', 'g', '-', '1'}));
  // The cloud keeps none of the sender's bookkeeping.
  EXPECT_FALSE(first.saved[0].item);
  EXPECT_FALSE(first.saved[0].changedAt);

  const auto fresh = save({record("a", SyncRecordType::folder, first.saved[0].systemFields)}, {}, me);
  ASSERT_EQ(fresh.saved.size(), 1u);
  EXPECT_EQ(fresh.saved[0].systemFields, InMemoryCloud::tagData(2));

  for (const auto& stale : {std::optional(InMemoryCloud::tagData(1)), std::optional<Bytes>()}) {
    const auto refused = save({record("a", SyncRecordType::folder, stale)}, {}, me);
    EXPECT_TRUE(refused.saved.empty());
    ASSERT_EQ(refused.failures.size(), 1u);
    EXPECT_EQ(refused.failures[0], CloudSendFailure::changedOnServer(fresh.saved[0]));
  }
}

TEST_F(InMemoryCloudTest, ARecordOnceStoredIsGoneAfterTheZoneWasDeleted) {
  const auto first = save({record("a")}, {}, me);
  cloud.purgeZone();
  const auto outcome = save({record("a", SyncRecordType::folder, first.saved[0].systemFields)}, {}, me);
  ASSERT_EQ(outcome.failures.size(), 1u);
  EXPECT_EQ(outcome.failures[0], CloudSendFailure::gone({SyncRecordType::folder, "a"}));
  cloud.read([](const InMemoryCloud::State& state) {
    EXPECT_EQ(state.generation, 1);
    ASSERT_TRUE(state.deletion);
    EXPECT_EQ(state.deletion->reason, ZoneDeletionReason::purged);
    EXPECT_FALSE(state.deletion->author);
    EXPECT_EQ(state.nextTag, 2);  // tags go on
  });
}

TEST_F(InMemoryCloudTest, TheQuotaRefusesOnlyNewRecords) {
  cloud.setRecordLimit(2);
  const auto stored = save({record("a"), record("b")}, {}, me);
  const auto outcome = save({record("c"), record("a", SyncRecordType::folder, stored.saved[0].systemFields)}, {}, me);
  ASSERT_EQ(outcome.failures.size(), 1u);
  EXPECT_EQ(outcome.failures[0], CloudSendFailure::storageFull({SyncRecordType::folder, "c"}));
  ASSERT_EQ(outcome.saved.size(), 1u);
  EXPECT_EQ(outcome.saved[0].name, "a");
}

TEST_F(InMemoryCloudTest, DeletesAreNeverRefusedAndLogOnlyWhatWasThere) {
  const auto outcome = save({record("a")}, {{SyncRecordType::folder, "a"}, {SyncRecordType::edit, "ghost"}}, me);
  EXPECT_EQ(outcome.deleted.size(), 2u);
  cloud.read([](const InMemoryCloud::State& state) {
    EXPECT_TRUE(state.records.empty());
    EXPECT_EQ(state.log.size(), 2u);  // the save and the one real delete
  });
}

TEST_F(InMemoryCloudTest, ReadersSeeOthersChangesOnceInTheirPresentState) {
  save({record("a")}, {}, other);
  const auto second = save({record("a", SyncRecordType::folder, InMemoryCloud::tagData(1))}, {}, other);
  save({record("b", SyncRecordType::edit)}, {}, other);
  save({}, {{SyncRecordType::edit, "b"}}, other);
  save({record("mine")}, {}, me);

  const auto found = changes(0, me);
  ASSERT_EQ(found.changed.size(), 1u);
  EXPECT_EQ(found.changed[0], second.saved[0]);
  EXPECT_EQ(found.deleted, (std::vector<SyncRecordReference>{{SyncRecordType::edit, "b"}}));
  EXPECT_EQ(found.position, 5);

  // Only the reader's own work: nothing, and still the log's length.
  const auto own = changes(4, me);
  EXPECT_TRUE(own.changed.empty() && own.deleted.empty());
  EXPECT_EQ(own.position, 5);
  // Past the end (after an account switch): nothing.
  EXPECT_EQ(changes(99, me).position, 5);
}

TEST_F(InMemoryCloudTest, TheListingOrdersBySaveTimeThenTag) {
  cloud.setClock(Date{787654321.1234564});
  save({record("d", SyncRecordType::device), record("f", SyncRecordType::folder),
        record("l", SyncRecordType::logEntry)},
       {}, me);
  const auto listing = cloud.read([](const InMemoryCloud::State& state) { return state.listing(); });
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->counts, (std::map<SyncRecordType, std::int64_t>{
                                 {SyncRecordType::folder, 1}, {SyncRecordType::logEntry, 1}, {SyncRecordType::device, 1}}));
  EXPECT_EQ(listing->lastChange, Date{787654321.1234564});
  ASSERT_TRUE(listing->lastAuthored);
  EXPECT_EQ(listing->lastAuthored->name, "f");  // the log entry is passed over
  ASSERT_EQ(listing->devices.size(), 1u);
}

TEST_F(InMemoryCloudTest, ASwitchOfAccountStartsOver) {
  save({record("a")}, {}, me);
  cloud.purgeZone();
  cloud.switchAccount("account-2");
  cloud.read([](const InMemoryCloud::State& state) {
    EXPECT_EQ(state.account, "account-2");
    EXPECT_EQ(state.nextTag, 1);
    EXPECT_EQ(state.generation, 0);
    EXPECT_FALSE(state.deletion);
  });
}

TEST_F(InMemoryCloudTest, ARecordFromAnotherDeviceIsForeignToEveryReader) {
  cloud.putRecord(record("x"));
  EXPECT_EQ(changes(0, me).changed.size(), 1u);
  EXPECT_EQ(changes(0, other).changed.size(), 1u);
  EXPECT_EQ(cloud.allRecords()[0].systemFields, InMemoryCloud::tagData(1));
}

}  // namespace
}  // namespace tolva::TolvaSync
