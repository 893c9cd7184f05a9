#include "StoreFixture.hpp"

#include <thread>

namespace tolva::Records::Testing {
namespace {

using TolvaCore::JobStage;

using SessionsTest = StoreTest;

TEST_F(SessionsTest, ANewSessionStartsRecordedWithoutFailuresOrSpeakers) {
  const auto folder = makeFolder();
  const auto made = store->createSession(folder.id, Date{100}, TolvaCore::RecordingMode::meeting,
                                         TolvaCore::SessionType::couple, "en", "Intake", true, 2, Uuid::random(),
                                         Date{200});
  const auto read = store->session(made.id);
  EXPECT_EQ(read, made);
  EXPECT_EQ(read->stage, JobStage::recorded);
  EXPECT_EQ(read->failedAttempts, 0);
  EXPECT_TRUE(read->speakers.empty());
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE duration = 0 AND stage = 0"), 1);
  EXPECT_EQ(store->session(Uuid::random()), std::nullopt);
}

TEST_F(SessionsTest, ASessionInAnUnknownFolderIsRefusedAndNothingIsStored) {
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { makeSession(unknown); }, RecordsError::folderNotFound(unknown)));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session"), 0);
}

TEST_F(SessionsTest, FailedAttemptsLiveOnlyInTheDetails) {
  const auto session = makeSession(makeFolder().id);
  const auto detailsHaveCount = [&] {
    const auto key = store->sessionKey(session.id);
    return store->read([&](Database& database) {
      const auto box = database.queryOne("SELECT details FROM session WHERE id = ?", {session.id})->blob("details");
      const auto plain = vault->open(box, key, RecordsStore::sealContext({"session.details", session.id.text()}));
      return TolvaCore::parseJson(std::string(plain.begin(), plain.end())).contains("failedAttempts");
    });
  };
  EXPECT_FALSE(detailsHaveCount());
  store->countFailedAttempt(session.id);
  store->countFailedAttempt(session.id);
  EXPECT_EQ(store->session(session.id)->failedAttempts, 2);
  EXPECT_TRUE(detailsHaveCount());
  store->clearFailedAttempts(session.id);
  EXPECT_EQ(store->session(session.id)->failedAttempts, 0);
  EXPECT_FALSE(detailsHaveCount());
}

TEST_F(SessionsTest, UpdatingStoresTheStartAndDetailsOnly) {
  const auto session = makeSession(makeFolder().id, Date{100});
  store->countFailedAttempt(session.id);
  auto changed = *store->session(session.id);
  changed.title = "Renamed";
  changed.date = Date{150};
  changed.speakers[TolvaCore::SpeakerID{1}] = {"Noa", TolvaCore::SpeakerRole::participant};
  changed.failedAttempts = 9;
  changed.stage = JobStage::merged;
  changed.verifiedAt = Date{5};
  changed.durationSeconds = 60;
  store->updateSession(changed);
  auto expected = changed;
  expected.failedAttempts = 1;
  expected.stage = JobStage::recorded;
  expected.verifiedAt = std::nullopt;
  expected.durationSeconds = 0;
  EXPECT_EQ(store->session(session.id), expected);
  changed.id = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->updateSession(changed); }, RecordsError::sessionNotFound(changed.id)));
}

TEST_F(SessionsTest, ListsAreOrderedByStart) {
  const auto folder = makeFolder();
  const auto low = *Uuid::parse("00000000-0000-4000-8000-000000000001");
  const auto high = *Uuid::parse("F0000000-0000-4000-8000-000000000001");
  const auto t1 = makeSession(folder.id, Date{100});
  const auto t3 = makeSession(folder.id, Date{300}, false, high);
  const auto t3b = makeSession(folder.id, Date{300}, false, low);
  const auto t2 = makeSession(folder.id, Date{200});
  const auto ids = [](const std::vector<Session>& sessions) {
    std::vector<Uuid> list;
    for (const auto& session : sessions) list.push_back(session.id);
    return list;
  };
  EXPECT_EQ(ids(store->sessions(folder.id)), (std::vector<Uuid>{low, high, t2.id, t1.id}));
  EXPECT_TRUE(store->sessions(Uuid::random()).empty());

  for (const auto& session : {t1, t2, t3, t3b}) store->setStage(JobStage::readyForReview, session.id);
  store->verify(t2.id, Date{400});
  const auto other = makeSession(folder.id, Date{50});
  store->setStage(JobStage::merged, other.id);
  EXPECT_EQ(ids(store->sessionsToReview()), (std::vector<Uuid>{t1.id, high, low}));
  store->unverify(t2.id);
  EXPECT_EQ(ids(store->sessionsToReview()), (std::vector<Uuid>{t1.id, t2.id, high, low}));
}

TEST_F(SessionsTest, VerifyingWritesOneAuditEntryEachTimeAndUnverifyingNone) {
  const auto session = makeSession(makeFolder().id);
  store->verify(session.id, Date{500});
  store->verify(session.id, Date{600});
  store->unverify(session.id);
  const auto entries = store->auditEntries(AuditScope::session(session.id));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kind, AuditKind::transcriptVerified);
  EXPECT_EQ(entries[0].folderID, session.folderID);
  EXPECT_EQ(entries[0].date, Date{500});
  EXPECT_EQ(entries[1].date, Date{600});
  EXPECT_EQ(entries[0].details, AuditDetails{});
  EXPECT_EQ(store->verifiedCount(), 0);
  store->verify(session.id, Date{700});
  EXPECT_EQ(store->verifiedCount(), 1);
}

TEST_F(SessionsTest, OperationsOnAnUnknownSessionNameIt) {
  const Uuid unknown = Uuid::random();
  const auto missing = RecordsError::sessionNotFound(unknown);
  EXPECT_TRUE(throwsError([&] { store->setStage(JobStage::triaged, unknown); }, missing));
  EXPECT_TRUE(throwsError([&] { store->unverify(unknown); }, missing));
  EXPECT_TRUE(throwsError([&] { store->verify(unknown, Date{1}); }, missing));
  EXPECT_TRUE(throwsError([&] { store->countFailedAttempt(unknown); }, missing));
  EXPECT_TRUE(throwsError([&] { store->sessionKey(unknown); }, missing));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM audit"), 0);
}

TEST_F(SessionsTest, UnknownModesAndStagesAreUnreadable) {
  const auto session = makeSession(makeFolder().id);
  for (const char* damage : {"UPDATE session SET mode = 'podcast'", "UPDATE session SET stage = 9"}) {
    store->write([&](Database& database) {
      database.execute("UPDATE session SET mode = 'session', stage = 0");
      database.execute(damage);
    });
    EXPECT_TRUE(throwsError([&] { store->session(session.id); }, RecordsError::unreadableRecord())) << damage;
  }
}

TEST_F(SessionsTest, ALockedVaultLeavesOnlyTheKeylessOperations) {
  const auto session = makeSession(makeFolder().id);
  vault->lock();
  const auto locked = Vault::VaultError::locked();
  EXPECT_TRUE(throwsError([&] { store->session(session.id); }, locked));
  EXPECT_TRUE(throwsError([&] { store->sessionKey(session.id); }, locked));
  EXPECT_TRUE(throwsError([&] { store->countFailedAttempt(session.id); }, locked));
  // Its audit entry needs the folder key, so nothing of the verification stays.
  EXPECT_TRUE(throwsError([&] { store->verify(session.id, Date{9}); }, locked));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE verified_at IS NOT NULL"), 0);
  store->setStage(JobStage::planned, session.id);
  store->unverify(session.id);
  EXPECT_EQ(store->verifiedCount(), 0);
  vault->unlock("test");
  EXPECT_EQ(store->session(session.id)->stage, JobStage::planned);
}

TEST_F(SessionsTest, TheStoreCanBeUsedFromSeveralThreadsAtOnce) {
  const auto folder = makeFolder();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10; ++i) makeSession(folder.id);
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(store->sessions(folder.id).size(), 40u);
}

}  // namespace
}  // namespace tolva::Records::Testing
