#include "StoreFixture.hpp"

#include <algorithm>

namespace tolva::Records::Testing {
namespace {

using StoredFilesTest = StoreTest;

TEST_F(StoredFilesTest, ARegisteredFileListsBackWithItsPathSealed) {
  const auto session = makeSession(makeFolder().id);
  const std::string path = "audio/" + session.id.text() + "/master-marker-7.tlf";
  const auto added = store->addStoredFile(path, StoredFileKind::masterAudio, 1'048'576, session.id);
  EXPECT_EQ(store->listStoredFiles(session.id), (std::vector<StoredFile>{added}));
  EXPECT_EQ(added.relativePath, path);
  EXPECT_EQ(added.byteCount, 1'048'576);
  const auto payload = store->read([&](Database& database) {
    return database.queryOne("SELECT payload FROM session_file WHERE id = ?", {added.id})->blob("payload");
  });
  EXPECT_EQ(std::search(payload.begin(), payload.end(), path.begin(), path.end()), payload.end());
}

TEST_F(StoredFilesTest, ListingAndRemovingAndTheCascade) {
  const auto session = makeSession(makeFolder().id);
  EXPECT_TRUE(store->listStoredFiles(session.id).empty());
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->listStoredFiles(unknown); }, RecordsError::sessionNotFound(unknown)));
  EXPECT_TRUE(throwsError([&] { store->addStoredFile("x", StoredFileKind::other, 1, unknown); },
                          RecordsError::sessionNotFound(unknown)));

  const auto a = store->addStoredFile("a", StoredFileKind::workingCopy, 1, session.id);
  const auto b = store->addStoredFile("a", StoredFileKind::other, 2, session.id);
  EXPECT_NE(a.id, b.id);
  store->removeStoredFile(a.id);
  store->removeStoredFile(a.id);
  EXPECT_EQ(store->listStoredFiles(session.id), (std::vector<StoredFile>{b}));
  store->write([&](Database& database) { database.execute("DELETE FROM session WHERE id = ?", {session.id}); });
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session_file"), 0);
}

TEST_F(StoredFilesTest, UnknownKindsAreUnreadableAndALockedVaultStopsAddingAndListing) {
  const auto session = makeSession(makeFolder().id);
  const auto file = store->addStoredFile("a", StoredFileKind::other, 1, session.id);
  store->write([&](Database& database) { database.execute("UPDATE session_file SET kind = 'MasterAudio'"); });
  EXPECT_TRUE(throwsError([&] { store->listStoredFiles(session.id); }, RecordsError::unreadableRecord()));
  vault->lock();
  EXPECT_TRUE(throwsError([&] { store->listStoredFiles(session.id); }, Vault::VaultError::locked()));
  EXPECT_TRUE(throwsError([&] { store->addStoredFile("b", StoredFileKind::other, 1, session.id); },
                          Vault::VaultError::locked()));
  store->removeStoredFile(file.id);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM session_file"), 0);
}

}  // namespace
}  // namespace tolva::Records::Testing
