#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using TolvaCore::Calendar;
using TolvaCore::DateComponents;
using TolvaCore::FolderKind;
using TolvaCore::JobStage;

class RetentionTest : public StoreTest {
 protected:
  // A zone with daylight-saving changes, so days are not all 86,400 seconds.
  const Calendar calendar = Calendar::gregorian("Europe/Berlin");
  const TolvaCore::RetentionDefaults defaults{30, 7, 12};

  Date at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *calendar.date(DateComponents{year, month, day, hour, minute, second});
  }

  Session verifiedWithSound(const Uuid& folderID, Date verifiedAt, bool clinical = false) {
    const auto session = makeSession(folderID, Date{0}, clinical);
    putManifest(session.id, {"s.caf"});
    store->verify(session.id, verifiedAt);
    return session;
  }

  std::vector<Uuid> dueIDs(const std::vector<RetentionDue>& due) {
    std::vector<Uuid> ids;
    for (const auto& entry : due) ids.push_back(entry.sessionID);
    return ids;
  }
};

TEST_F(RetentionTest, AudioFallsDueItsDaysAfterVerificationAtTheSameLocalTime) {
  const auto folder = makeFolder(FolderKind::patient);
  const auto session = verifiedWithSound(folder.id, at(2024, 1, 10, 10));
  EXPECT_TRUE(store->retentionDue(defaults, at(2024, 2, 9, 9, 59, 59), calendar).empty());
  EXPECT_EQ(store->retentionDue(defaults, at(2024, 2, 9, 10), calendar),
            (std::vector<RetentionDue>{{session.id, folder.id, at(2024, 2, 9, 10)}}));
}

TEST_F(RetentionTest, AudioDueDatesAcrossMonthEndsLeapDaysAndSummerTime) {
  const struct {
    Date verified;
    std::int64_t days;
    Date due;
  } cases[] = {
      {at(2024, 1, 31, 10), 29, at(2024, 2, 29, 10)},  // leap day
      {at(2023, 1, 31, 10), 29, at(2023, 3, 1, 10)},   // common year
      {at(2024, 3, 30, 12), 1, at(2024, 3, 31, 12)},   // a 23-hour day
      {at(2023, 12, 20, 8), 365, at(2024, 12, 19, 8)},
  };
  for (const auto& c : cases) {
    auto fresh = RecordsStore::inMemory(vault);
    const auto folder = fresh->createFolder(FolderKind::patient, "", "F", "he", {c.days, std::nullopt}, std::nullopt,
                                            "", Uuid::random(), Date{0});
    const auto session = fresh->createSession(folder.id, Date{0}, TolvaCore::RecordingMode::session, std::nullopt,
                                              "he", "", false, std::nullopt, Uuid::random(), Date{0});
    const auto key = fresh->sessionKey(session.id);
    fresh->write([&](Database& database) {
      const auto box = vault->seal(RecordsStore::encodePayload(manifestWith({"s.caf"})), key,
                                   RecordsStore::sealContext(RecordsStore::artifactContext(session.id, ArtifactKind::manifest)));
      database.execute("INSERT INTO artifact (session_id, kind, saved_at, payload) VALUES (?, 'manifest', 0, ?)",
                       {session.id, box});
    });
    fresh->verify(session.id, c.verified);
    EXPECT_TRUE(fresh->retentionDue(defaults, c.due.advanced(-1), calendar).empty());
    const auto due = fresh->retentionDue(defaults, c.due, calendar);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].dueDate, c.due);
  }
}

TEST_F(RetentionTest, OtherFoldersCountOnlyClinicalMaterialOrTheirOwnDays) {
  const auto far = at(2030, 1, 1);
  const auto group = makeFolder(FolderKind::group);
  verifiedWithSound(group.id, at(2024, 1, 1));
  const auto clinical = verifiedWithSound(group.id, at(2024, 1, 2), true);
  EXPECT_EQ(dueIDs(store->retentionDue(defaults, far, calendar)), (std::vector<Uuid>{clinical.id}));
  const auto course = makeFolder(FolderKind::course, Date{1000}, {10, std::nullopt});
  const auto own = verifiedWithSound(course.id, at(2024, 1, 3));
  EXPECT_EQ(dueIDs(store->retentionDue(defaults, far, calendar)), (std::vector<Uuid>{own.id, clinical.id}));
}

TEST_F(RetentionTest, UnverifiedDestroyedAndSoundlessSessionsAreNeverListed) {
  const auto folder = makeFolder(FolderKind::patient);
  const auto unverified = makeSession(folder.id);
  putManifest(unverified.id, {"u.caf"});
  const auto destroyed = verifiedWithSound(folder.id, at(2024, 1, 1));
  store->destroyAudio(destroyed.id, at(2024, 1, 2));
  const auto soundless = makeSession(folder.id);
  store->verify(soundless.id, at(2024, 1, 1));
  EXPECT_TRUE(store->retentionDue(defaults, at(2030, 1, 1), calendar).empty());
}

TEST_F(RetentionTest, EqualDueDatesKeepTheOrderOfVerification) {
  const auto short_ = makeFolder(FolderKind::patient, Date{1}, {1, std::nullopt});
  const auto long_ = makeFolder(FolderKind::patient, Date{2}, {2, std::nullopt});
  const auto second = verifiedWithSound(short_.id, at(2024, 5, 2));
  const auto first = verifiedWithSound(long_.id, at(2024, 5, 1));
  const auto earliest = verifiedWithSound(short_.id, at(2024, 4, 1));
  EXPECT_EQ(dueIDs(store->retentionDue(defaults, at(2025, 1, 1), calendar)),
            (std::vector<Uuid>{earliest.id, first.id, second.id}));
}

TEST_F(RetentionTest, TranscriptsFallDueTogetherWhenTheFoldersNewestSessionIsOldEnough) {
  const auto folder = makeFolder(FolderKind::patient, Date{10});
  const auto old = makeSession(folder.id, at(2017, 3, 1));
  const auto older = makeSession(folder.id, at(2016, 6, 1));
  makeSession(folder.id, at(2015, 1, 1));  // without a transcript
  for (const auto& session : {old, older}) putArtifact(session.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  makeFolder(FolderKind::patient, Date{20});  // no sessions: never visited further

  EXPECT_TRUE(store->transcriptRetentionDue(defaults, at(2024, 2, 29), calendar).empty());
  EXPECT_EQ(store->transcriptRetentionDue(defaults, at(2024, 3, 1), calendar),
            (std::vector<RetentionDue>{{older.id, folder.id, at(2024, 3, 1)}, {old.id, folder.id, at(2024, 3, 1)}}));

  makeSession(folder.id, at(2020, 1, 1));
  EXPECT_TRUE(store->transcriptRetentionDue(defaults, at(2026, 12, 31), calendar).empty());
  EXPECT_EQ(store->transcriptRetentionDue(defaults, at(2027, 1, 1), calendar).size(), 2u);
}

TEST_F(RetentionTest, TranscriptYearsOfTheFolderAndClinicalMaterialElsewhere) {
  const auto group = makeFolder(FolderKind::group, Date{10}, {std::nullopt, 1});
  const auto clinical = makeSession(group.id, at(2020, 2, 29), true);
  const auto plain = makeSession(group.id, at(2020, 1, 1), false);
  for (const auto& session : {clinical, plain}) putArtifact(session.id, ArtifactKind::machineTranscript, bytesOf("{}"));
  // A leap day plus one year is the last day of February.
  EXPECT_TRUE(store->transcriptRetentionDue(defaults, at(2021, 2, 27), calendar).empty());
  EXPECT_EQ(store->transcriptRetentionDue(defaults, at(2021, 2, 28), calendar),
            (std::vector<RetentionDue>{{clinical.id, group.id, at(2021, 2, 28)}}));
}

TEST_F(RetentionTest, ALockedVaultFailsBothQueries) {
  const auto folder = makeFolder(FolderKind::patient);
  verifiedWithSound(folder.id, at(2024, 1, 1));
  vault->lock();
  EXPECT_TRUE(throwsError([&] { store->retentionDue(defaults, at(2025, 1, 1), calendar); }, Vault::VaultError::locked()));
  EXPECT_TRUE(throwsError([&] { store->transcriptRetentionDue(defaults, at(2025, 1, 1), calendar); },
                          Vault::VaultError::locked()));
}

}  // namespace
}  // namespace tolva::Records::Testing
