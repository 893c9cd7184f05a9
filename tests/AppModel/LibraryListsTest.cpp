#include "AppModel/LibraryLists.hpp"

#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/VaultError.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tolva::AppModel {
namespace {

using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

class LibraryListsTest : public testing::Test {
 protected:
  LibraryListsTest() { vault->createMasterKey(); }

  Uuid folder(FolderKind kind, std::string name, double createdAt, std::string code = "") {
    return store
        ->createFolder(kind, std::move(code), std::move(name), "en", {}, std::nullopt, "", Uuid::random(),
                       Date{createdAt})
        .id;
  }
  Uuid session(const Uuid& folder, double date, std::string title = "") {
    return store
        ->createSession(folder, Date{date}, TolvaCore::RecordingMode::session, std::nullopt, "en", std::move(title),
                        false, std::nullopt, Uuid::random(), Date{date})
        .id;
  }
  void readyForReview(const Uuid& id, bool verified) {
    store->setStage(TolvaCore::JobStage::readyForReview, id);
    if (verified) store->verify(id, Date{5000});
  }

  std::shared_ptr<Vault::Vault> vault = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
  std::unique_ptr<Records::RecordsStore> store = Records::RecordsStore::inMemory(vault);
};

TEST_F(LibraryListsTest, AnEmptyLibraryHasEmptyLists) {
  EXPECT_EQ(readLibraryLists(*store, {}), LibraryLists{});
}

TEST_F(LibraryListsTest, ListsFoldersRecentRecordingsAndReviewsInTheirOrders) {
  const auto old = folder(FolderKind::patient, "Dana Levi", 1000, "DL");
  std::vector<Uuid> olds;  // dated 100 … 800
  for (int day = 1; day <= 8; ++day) olds.push_back(session(old, day * 100.0, day == 8 ? " \n" : "Visit"));
  const auto newer = folder(FolderKind::group, "Group", 2000);
  const auto newerTie = session(newer, 800);
  session(newer, 50);
  const auto empty = folder(FolderKind::general, "Empty", 3000);
  readyForReview(olds[6], false);  // 700
  readyForReview(olds[5], true);   // 600
  readyForReview(olds[2], false);  // 300, its transcript cannot be read

  LibraryListInputs inputs;
  inputs.segmentsToCheck = [&](const Uuid& id) -> std::int64_t {
    if (id == olds[2]) throw std::runtime_error("unreadable");
    return 3;
  };
  const auto lists = readLibraryLists(*store, inputs);

  ASSERT_EQ(lists.folders.size(), 3u);
  EXPECT_EQ(lists.folders[0], (LibraryFolder{empty, FolderKind::general, "", "Empty", std::nullopt}));
  EXPECT_EQ(lists.folders[1].lastSessionDate, Date{800});
  EXPECT_EQ(lists.folders[2].name, "D. L.");
  EXPECT_EQ(lists.recordingCounts, (std::map<Uuid, std::int64_t>{{old, 8}, {newer, 2}, {empty, 0}}));

  EXPECT_EQ(lists.awaitingReview,
            (std::vector<LibrarySession>{
                {olds[6], old, "D. L.", TolvaCore::RecordingMode::session, Date{700}, 0, 3},
                {olds[2], old, "D. L.", TolvaCore::RecordingMode::session, Date{300}, 0, 0}}));

  // The tie at 800 goes to the more recently made folder; at most five per
  // folder are candidates, so the old folder's three oldest never show.
  std::vector<Uuid> recent;
  std::vector<RowState> states;
  for (const auto& row : lists.recentRecordings) {
    recent.push_back(row.id);
    states.push_back(row.state);
  }
  EXPECT_EQ(recent, (std::vector<Uuid>{newerTie, olds[7], olds[6], olds[5], olds[4]}));
  EXPECT_EQ(states, (std::vector<RowState>{RowState::processing, RowState::processing, RowState::toReview,
                                           RowState::verified, RowState::processing}));
  EXPECT_EQ(lists.recentRecordings[1].title, std::nullopt);
  EXPECT_EQ(lists.recentRecordings[2].segmentsToCheck, 3);
  EXPECT_EQ(lists.recentRecordings[3].segmentsToCheck, 0);
}

TEST_F(LibraryListsTest, ALockedVaultFailsTheRead) {
  folder(FolderKind::general, "Folder", 1000);
  vault->lock();
  EXPECT_THROW(readLibraryLists(*store, {}), Vault::VaultError);
}

}  // namespace
}  // namespace tolva::AppModel
