#include "StoreFixture.hpp"

#include <cmath>
#include <limits>

namespace tolva::Records::Testing {
namespace {

using TolvaCore::Calendar;
using TolvaCore::DateComponents;

using OwnerProfileTest = StoreTest;

TEST_F(OwnerProfileTest, WithoutAProfileTheEmptyOneIsAnsweredAndNothingIsWritten) {
  const auto profile = store->ownerProfile();
  EXPECT_EQ(profile, OwnerProfile::empty());
  EXPECT_EQ(profile.settings.autoLockSeconds, 120);
  EXPECT_EQ(profile.settings.defaultLanguage, TolvaCore::LanguageCode("he"));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM owner_profile"), 0);
  vault->lock();
  EXPECT_TRUE(throwsError([&] { store->ownerProfile(); }, Vault::VaultError::locked()));
}

TEST_F(OwnerProfileTest, SavingReplacesTheOneRowAndKeepsNonFiniteEmbeddings) {
  auto first = OwnerProfile::empty();
  first.settings.values["theme"] = "dark";
  store->saveOwnerProfile(first);
  const auto firstTime = store->read([](Database& database) {
    return database.queryOne("SELECT updated_at FROM owner_profile")->real("updated_at");
  });
  auto second = first;
  second.voiceEmbedding = std::vector<float>{std::numeric_limits<float>::infinity(), 0.25f};
  second.enrolledAt = Date{77};
  store->saveOwnerProfile(second);
  EXPECT_EQ(store->ownerProfile(), second);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM owner_profile WHERE id = 1 AND updated_at >= ?", {firstTime}), 1);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM owner_profile"), 1);

  second.voiceEmbedding = std::vector<float>{std::numeric_limits<float>::quiet_NaN()};
  store->saveOwnerProfile(second);
  EXPECT_TRUE(std::isnan(store->ownerProfile().voiceEmbedding->at(0)));
}

TEST_F(OwnerProfileTest, AProfileSealedUnderAnotherMasterKeyDoesNotOpen) {
  store->saveOwnerProfile(OwnerProfile::empty());
  const auto payload = store->read([](Database& database) {
    return database.queryOne("SELECT payload FROM owner_profile")->blob("payload");
  });
  auto other = RecordsStore::inMemory(unlockedVault());
  other->write([&](Database& database) {
    database.execute("INSERT INTO owner_profile (id, updated_at, payload) VALUES (1, 0, ?)", {payload});
  });
  EXPECT_TRUE(throwsError([&] { other->ownerProfile(); }, Vault::VaultError::cannotOpen()));
}

TEST_F(OwnerProfileTest, MinimizationReviewFallsDueAfterItsMonthsInTheCalendarsZone) {
  const auto calendar = Calendar::gregorian("Asia/Jerusalem");
  const auto at = [&](int year, int month, int day, int hour, int minute, int second) {
    return *calendar.date(DateComponents{year, month, day, hour, minute, second});
  };
  const TolvaCore::RetentionDefaults defaults{30, 7, 12};
  EXPECT_TRUE(store->minimizationReviewDue(defaults, at(2024, 1, 1, 0, 0, 0), calendar));

  auto profile = OwnerProfile::empty();
  profile.voiceEmbedding = std::vector<float>{0.5f};
  profile.settings.values["k"] = "v";
  store->saveOwnerProfile(profile);
  store->recordMinimizationReview(at(2024, 1, 15, 12, 0, 0));
  EXPECT_FALSE(store->minimizationReviewDue(defaults, at(2025, 1, 15, 11, 59, 59), calendar));
  EXPECT_TRUE(store->minimizationReviewDue(defaults, at(2025, 1, 15, 12, 0, 0), calendar));

  profile.settings.lastMinimizationReviewAt = at(2024, 1, 15, 12, 0, 0);
  EXPECT_EQ(store->ownerProfile(), profile);
  const auto entries = store->auditEntries(AuditScope::device());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, AuditKind::minimizationReviewed);
  EXPECT_EQ(entries[0].folderID, std::nullopt);
  EXPECT_EQ(entries[0].sessionID, std::nullopt);
}

}  // namespace
}  // namespace tolva::Records::Testing
