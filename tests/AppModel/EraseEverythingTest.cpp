// Erasing everything leaves an empty library under a fresh key, back in
// first-run setup, with the language packs still installed.
#include "SessionReview/ReviewModel.hpp"
#include "StoredSessions.hpp"

#include <QPointer>

#include <fstream>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using TolvaCore::FolderKind;

class EraseEverythingTest : public testing::Test, protected SetUpLibrary {
 protected:
  static PlatformSecureStore::SecureItem keyItem() {
    return {"app.tolva.Tests." + std::to_string(::getpid()), "master-key", false, std::nullopt};
  }
  std::optional<std::vector<std::uint8_t>> storedKey() { return keyring->read(keyItem(), "test").data; }
};

TEST_F(EraseEverythingTest, LeavesAnEmptyLibraryAndSetupAndKeepsThePacks) {
  const auto folder = makeFolder(FolderKind::patient, "Dana Levi")->id;
  const auto session = storedSession(*this, folder);
  const auto paths = app->environment()->paths;
  std::ofstream(paths.packs() / "installed-pack") << "kept";
  fs::create_directories(paths.recordings() / "left-behind");
  ASSERT_TRUE(processEventsUntil([&] { return app->folders().size() == 1; }));
  app->setPath({Routes::Folder{folder}, Routes::Review{session.id}});
  QPointer<SessionReview::ReviewModel> review = app->review(session.id);
  const auto oldKey = storedKey();
  ASSERT_TRUE(oldKey.has_value());

  Harness::run([&](auto done) { app->eraseEverything(done); });

  EXPECT_EQ(app->phase(), Phase::setup);
  EXPECT_NE(app->setup(), nullptr);
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_TRUE(app->path().empty());
  EXPECT_TRUE(processEventsUntil([&] { return review.isNull(); }));
  EXPECT_TRUE(app->folders().empty());
  EXPECT_TRUE(app->recordingCounts().empty());
  EXPECT_EQ(storedKey(), std::nullopt);
  EXPECT_EQ(preferences->value("setupCompleted"), std::nullopt);
  EXPECT_TRUE(fs::exists(paths.packs() / "installed-pack"));
  EXPECT_FALSE(fs::exists(paths.recordings()));
  EXPECT_FALSE(fs::exists(paths.audioFolder(session.id)));
  ASSERT_NE(app->environment(), nullptr);
  EXPECT_TRUE(app->environment()->records->folders().empty());

  Harness::run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
  const auto newKey = storedKey();
  ASSERT_TRUE(newKey.has_value());
  EXPECT_NE(newKey, oldKey);
  EXPECT_TRUE(records().folders().empty());

  // Erasing the new, empty library returns to setup once more.
  Harness::run([&](auto done) { app->eraseEverything(done); });
  EXPECT_EQ(app->phase(), Phase::setup);
  EXPECT_EQ(storedKey(), std::nullopt);
}

TEST_F(EraseEverythingTest, StartsOverOnlyWhenTheKeyIsMissing) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  Harness::run([&](auto done) { app->startOverIfKeyMissing(done); });
  EXPECT_EQ(app->phase(), Phase::main);
  EXPECT_TRUE(storedKey().has_value());
  EXPECT_EQ(records().folders().at(0).id, folder);

  app->lockNow();
  Harness::run([&](auto done) { app->startOverIfKeyMissing(done); });
  EXPECT_EQ(app->lock(), LockState::locked);
  EXPECT_TRUE(storedKey().has_value());

  keyring->remove(keyItem());
  Harness::run([&](auto done) { app->unlock(done); });
  ASSERT_EQ(app->lock(), LockState::keyMissing);
  Harness::run([&](auto done) { app->startOverIfKeyMissing(done); });
  EXPECT_EQ(app->lock(), std::nullopt);
  EXPECT_EQ(app->phase(), Phase::setup);
  EXPECT_TRUE(app->environment()->records->folders().empty());
}

}  // namespace
}  // namespace tolva::AppModel::Testing
