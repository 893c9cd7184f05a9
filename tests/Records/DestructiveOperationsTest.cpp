#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class DestructiveOperationsTest : public StoreTest {
 protected:
  void putEdit(const Uuid& sessionID, const Uuid& editID, std::int64_t seq, std::string_view plain) {
    const auto key = store->sessionKey(sessionID);
    store->write([&](Database& database) {
      const auto box = vault->seal(bytesOf(plain), key,
                                   RecordsStore::sealContext({"edit", sessionID.text(), editID.text(), std::to_string(seq)}));
      database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, ?, 0, ?)",
                       {editID, sessionID, seq, box});
    });
  }
  Bytes column(const std::string& sql, const SqlArguments& arguments) {
    return store->read([&](Database& database) { return database.queryOne(sql, arguments)->blob("payload"); });
  }
};

TEST_F(DestructiveOperationsTest, DeletingASessionReturnsItsFilesAndKeepsItsEarlierEntries) {
  const auto session = makeSession(makeFolder().id);
  putManifest(session.id, {"seg-0.caf", "seg-1.caf"});
  store->addStoredFile("audio/x/master.tlf", StoredFileKind::masterAudio, 10, session.id);
  const auto earlier = store->addAuditEntry(AuditKind::exported, std::nullopt, session.id, {}, Date{1});
  const auto files = store->deleteSession(session.id, Date{2});
  EXPECT_EQ(files, (SessionFiles{session.id, {"seg-0.caf", "seg-1.caf"}, {"audio/x/master.tlf"}}));
  EXPECT_EQ(store->session(session.id), std::nullopt);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM artifact"), 0);
  const auto entries = store->auditEntries(AuditScope::folder(session.folderID));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], earlier);
  EXPECT_EQ(entries[1].kind, AuditKind::sessionDeleted);
  EXPECT_EQ(entries[1].sessionID, session.id);
  EXPECT_EQ(entries[1].details, AuditDetails{});
  EXPECT_TRUE(throwsError([&] { store->deleteSession(session.id, Date{3}); }, RecordsError::sessionNotFound(session.id)));
}

TEST_F(DestructiveOperationsTest, DeletingAFolderRemovesItsSessionsAndEntriesAndRecordsItOnce) {
  const auto folder = makeFolder();
  const auto a = makeSession(folder.id);
  const auto b = makeSession(folder.id);
  makeSession(folder.id);
  putManifest(a.id, {"a.caf"});
  store->addStoredFile("b/master.tlf", StoredFileKind::masterAudio, 10, b.id);
  store->verify(a.id, Date{5});
  const auto files = store->deleteFolder(folder.id, Date{6});
  EXPECT_EQ(files.size(), 2u);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session_file"), 0);
  EXPECT_TRUE(store->auditEntries(AuditScope::folder(folder.id)).empty());
  const auto entries = store->auditEntries(AuditScope::everything());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, AuditKind::folderDeleted);
  EXPECT_EQ(entries[0].folderID, std::nullopt);
  EXPECT_EQ(entries[0].details.affectedSessions, 3);
  EXPECT_EQ(entries[0].details.deletedFolderID, folder.id);

  const auto empty = makeFolder();
  EXPECT_TRUE(store->deleteFolder(empty.id, Date{7}).empty());
  EXPECT_EQ(store->auditEntries(AuditScope::device()).back().details.affectedSessions, 0);
  EXPECT_TRUE(throwsError([&] { store->deleteFolder(empty.id, Date{8}); }, RecordsError::folderNotFound(empty.id)));
}

// A name from another device or a damaged row that would leave the
// session's folders is never handed out, yet the deletion goes on: only the
// number of such names is answered, so the user can always remove them.
TEST_F(DestructiveOperationsTest, NamesThatWouldLeaveTheSessionsFoldersAreSkippedAndCounted) {
  const std::string badSegments[] = {"../../secrets", "a/b.caf", "", "..", "/etc/passwd"};
  const char* badPaths[] = {"/etc/passwd", "audio/../../x", "audio//x", "audio/x/"};
  for (const auto& bad : badSegments) {
    const auto folder = makeFolder();
    const auto session = makeSession(folder.id);
    putManifest(session.id, {"ok.caf", bad});
    const auto files = store->deleteSession(session.id, Date{1});
    EXPECT_EQ(files, (SessionFiles{session.id, {"ok.caf"}, {}, 1})) << bad;
    EXPECT_EQ(store->session(session.id), std::nullopt) << bad;

    const auto inFolder = makeSession(folder.id);
    putManifest(inFolder.id, {bad});
    EXPECT_EQ(store->deleteFolder(folder.id, Date{1}), (std::vector<SessionFiles>{{inFolder.id, {}, {}, 1}})) << bad;
  }
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM folder"), 0);

  const auto session = makeSession(makeFolder().id);
  putManifest(session.id, {"ok.caf"});
  store->addStoredFile("audio/s/master.tlf", StoredFileKind::masterAudio, 1, session.id);
  for (const char* path : badPaths) store->addStoredFile(path, StoredFileKind::other, 1, session.id);
  EXPECT_EQ(store->destroyAudio(session.id, Date{2}),
            (SessionFiles{session.id, {"ok.caf"}, {"audio/s/master.tlf"}, std::int64_t(std::size(badPaths))}));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session_file"), 0);
  EXPECT_EQ(store->auditEntries(AuditScope::session(session.id)).back().kind, AuditKind::audioDestroyed);
}

TEST(SessionFilesTest, SkippedNamesAloneAreWorthReporting) {
  const auto id = Uuid::random();
  EXPECT_TRUE((SessionFiles{id, {}, {}, 0}).isEmpty());
  EXPECT_FALSE((SessionFiles{id, {"a.caf"}, {}, 0}).isEmpty());
  EXPECT_FALSE((SessionFiles{id, {}, {"audio/a"}, 0}).isEmpty());
  EXPECT_FALSE((SessionFiles{id, {}, {}, 2}).isEmpty());
}

TEST_F(DestructiveOperationsTest, DestroyingAudioKeepsTheTranscriptUnderANewKeyAndRemovesTheRest) {
  const auto session = makeSession(makeFolder().id);
  putManifest(session.id, {"s0.caf"});
  for (const auto kind : TolvaCore::allCases<ArtifactKind>())
    if (kind != ArtifactKind::manifest) putArtifact(session.id, kind, bytesOf(R"({"kind":"kept"})"));
  const Uuid editID = Uuid::random();
  putEdit(session.id, editID, 4, R"({"edit":1})");
  store->addStoredFile("audio/s/master.tlf", StoredFileKind::masterAudio, 1, session.id);
  store->write([&](Database& database) {
    database.execute("INSERT INTO chunk_result (session_id, chunk_index, saved_at, payload) VALUES (?, 0, 0, x'00')",
                     {session.id});
    database.execute(
        "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, "
        "here, in_cloud) VALUES (?, 0, 'r', 's0.caf', 0, 1, x'00', 1, 0)",
        {session.id});
    database.execute("UPDATE session SET sound_state = 'sending'");
  });
  const auto oldKey = store->sessionKey(session.id);
  const auto before = *store->session(session.id);

  const auto files = store->destroyAudio(session.id, Date{50});
  EXPECT_EQ(files, (SessionFiles{session.id, {"s0.caf"}, {"audio/s/master.tlf"}}));

  const auto newKey = store->sessionKey(session.id);
  EXPECT_FALSE(newKey.symmetricKey == oldKey.symmetricKey);
  auto after = *store->session(session.id);
  EXPECT_EQ(after.audioDestroyedAt, Date{50});
  after.audioDestroyedAt = std::nullopt;
  EXPECT_EQ(after, before);

  std::vector<std::string> kinds;
  store->read([&](Database& database) {
    for (const auto& row : database.query("SELECT kind FROM artifact ORDER BY kind")) kinds.push_back(row.text("kind"));
    EXPECT_EQ(database.queryOne("SELECT sound_state FROM session")->text("sound_state"), "here");
  });
  EXPECT_EQ(kinds, (std::vector<std::string>{"divisionUndo", "machineTranscript"}));
  for (const char* table : {"chunk_result", "session_file", "sound_part"})
    EXPECT_EQ(count(std::string("SELECT COUNT(*) AS n FROM ") + table), 0) << table;

  const auto transcript = column("SELECT payload FROM artifact WHERE kind = 'machineTranscript'", {});
  const auto transcriptContext =
      RecordsStore::sealContext(RecordsStore::artifactContext(session.id, ArtifactKind::machineTranscript));
  EXPECT_EQ(vault->open(transcript, newKey, transcriptContext), bytesOf(R"({"kind":"kept"})"));
  EXPECT_THROW(vault->open(transcript, oldKey, transcriptContext), Vault::VaultError);
  const auto edit = column("SELECT payload FROM edit WHERE id = ?", {editID});
  const auto editContext = RecordsStore::sealContext({"edit", session.id.text(), editID.text(), "4"});
  EXPECT_EQ(vault->open(edit, newKey, editContext), bytesOf(R"({"edit":1})"));
  EXPECT_THROW(vault->open(edit, oldKey, editContext), Vault::VaultError);

  const auto entries = store->auditEntries(AuditScope::session(session.id));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, AuditKind::audioDestroyed);

  // Again: another key, another entry, nothing left to remove.
  EXPECT_EQ(store->destroyAudio(session.id, Date{60}), (SessionFiles{session.id, {}, {}}));
  EXPECT_EQ(store->session(session.id)->audioDestroyedAt, Date{60});
  EXPECT_EQ(store->auditEntries(AuditScope::session(session.id)).size(), 2u);
}

TEST_F(DestructiveOperationsTest, SoundInTheCloudStaysThereAndAFailureChangesNothing) {
  const auto session = makeSession(makeFolder().id);
  putManifest(session.id, {"s0.caf"});
  store->write([&](Database& database) { database.execute("UPDATE session SET sound_state = 'inCloud'"); });
  store->destroyAudio(session.id, Date{5});
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session WHERE sound_state = 'inCloud'"), 1);

  // An edit that no longer opens stops the whole destruction, its entry included.
  const auto other = makeSession(session.folderID);
  putManifest(other.id, {"o.caf"});
  putEdit(other.id, Uuid::random(), 1, "{}");
  store->write([&](Database& database) { database.execute("UPDATE edit SET seq = 2"); });
  const auto keyBefore = store->sessionKey(other.id);
  EXPECT_TRUE(throwsError([&] { store->destroyAudio(other.id, Date{6}); }, Vault::VaultError::cannotOpen()));
  EXPECT_TRUE(store->sessionKey(other.id).symmetricKey == keyBefore.symmetricKey);
  EXPECT_EQ(store->session(other.id)->audioDestroyedAt, std::nullopt);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM artifact WHERE session_id = ?", {other.id}), 1);
  EXPECT_EQ(store->auditEntries(AuditScope::session(other.id)).size(), 0u);
}

}  // namespace
}  // namespace tolva::Records::Testing
