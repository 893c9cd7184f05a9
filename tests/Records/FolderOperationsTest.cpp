#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using TolvaCore::FolderKind;

using FolderOperationsTest = StoreTest;

TEST_F(FolderOperationsTest, AFolderReadsBackAsMadeAndAnUnknownIdGivesNone) {
  const auto made = store->createFolder(FolderKind::group, "G-7", "Tuesday group", "en", {14, std::nullopt},
                                        TolvaCore::SessionType::family, "notes", Uuid::random(), Date{42});
  EXPECT_EQ(store->folder(made.id), made);
  EXPECT_EQ(store->folder(Uuid::random()), std::nullopt);
  EXPECT_TRUE(RecordsStore::inMemory(vault)->folders().empty());
  EXPECT_TRUE(RecordsStore::inMemory(vault)->folderSummaries().empty());
}

TEST_F(FolderOperationsTest, FoldersComeNewestFirstThenByIdAndAnIdInUseIsRefused) {
  const auto low = *Uuid::parse("00000000-0000-4000-8000-000000000001");
  const auto high = *Uuid::parse("F0000000-0000-4000-8000-000000000001");
  makeFolder(FolderKind::patient, Date{10}, {}, high);
  makeFolder(FolderKind::patient, Date{10}, {}, low);
  const auto newest = makeFolder(FolderKind::patient, Date{20});
  std::vector<Uuid> order;
  for (const auto& folder : store->folders()) order.push_back(folder.id);
  EXPECT_EQ(order, (std::vector<Uuid>{newest.id, low, high}));
  EXPECT_TRUE(throwsError([&] { makeFolder(FolderKind::patient, Date{30}, {}, low); },
                          RecordsError::database(1555)));  // SQLITE_CONSTRAINT_PRIMARYKEY
  EXPECT_EQ(store->folders().size(), 3u);
}

TEST_F(FolderOperationsTest, UpdatingChangesOnlyTheDetails) {
  const auto folder = makeFolder(FolderKind::patient, Date{10});
  auto changed = folder;
  changed.kind = FolderKind::course;
  changed.createdAt = Date{99};
  changed.name = "New name";
  changed.retention.transcriptYears = 3;
  store->updateFolder(changed);
  auto expected = changed;
  expected.kind = FolderKind::patient;
  expected.createdAt = Date{10};
  EXPECT_EQ(store->folder(folder.id), expected);
  changed.id = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->updateFolder(changed); }, RecordsError::folderNotFound(changed.id)));
}

TEST_F(FolderOperationsTest, SummariesCountSessionsAndTakeTheGreatestStart) {
  const auto busy = makeFolder(FolderKind::patient, Date{20});
  const auto empty = makeFolder(FolderKind::patient, Date{10});
  makeSession(busy.id, Date{500});
  makeSession(busy.id, Date{900});
  makeSession(busy.id, Date{700});
  const auto summaries = store->folderSummaries();
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0].folder, busy);
  EXPECT_EQ(summaries[0].sessionCount, 3);
  EXPECT_EQ(summaries[0].latestSessionDate, Date{900});
  EXPECT_EQ(summaries[1].folder, empty);
  EXPECT_EQ(summaries[1].sessionCount, 0);
  EXPECT_EQ(summaries[1].latestSessionDate, std::nullopt);
}

TEST_F(FolderOperationsTest, AnUnknownKindTextFailsEveryListing) {
  const auto folder = makeFolder();
  store->write([&](Database& database) {
    database.execute("UPDATE folder SET kind = 'Patient' WHERE id = ?", {folder.id});
  });
  EXPECT_TRUE(throwsError([&] { store->folders(); }, RecordsError::unreadableRecord()));
  EXPECT_TRUE(throwsError([&] { store->folderSummaries(); }, RecordsError::unreadableRecord()));
}

TEST_F(FolderOperationsTest, DetailsCopiedToAnotherFolderDoNotOpen) {
  const auto a = makeFolder();
  const auto b = makeFolder();
  store->write([&](Database& database) {
    database.execute("UPDATE folder SET details = (SELECT details FROM folder WHERE id = ?) WHERE id = ?", {a.id, b.id});
  });
  EXPECT_TRUE(throwsError([&] { store->folder(b.id); }, Vault::VaultError::cannotOpen()));
  EXPECT_EQ(store->folder(a.id), a);
}

TEST_F(FolderOperationsTest, ALockedVaultStopsEveryFolderOperationAndWritesNothing) {
  const auto folder = makeFolder();
  vault->lock();
  const auto locked = Vault::VaultError::locked();
  EXPECT_TRUE(throwsError([&] { makeFolder(); }, locked));
  EXPECT_TRUE(throwsError([&] { store->folder(folder.id); }, locked));
  EXPECT_TRUE(throwsError([&] { store->folders(); }, locked));
  EXPECT_TRUE(throwsError([&] { store->updateFolder(folder); }, locked));
  EXPECT_TRUE(throwsError([&] { store->folderSummaries(); }, locked));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM folder"), 1);
  // A missing folder is told apart before the vault is asked.
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->read([&](Database& database) { return store->folderKey(database, unknown); }); },
                          RecordsError::folderNotFound(unknown)));
}

}  // namespace
}  // namespace tolva::Records::Testing
