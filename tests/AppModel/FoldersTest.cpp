// Folders made for the screens and the recordings folder.
#include "AppModelFixture.hpp"

namespace tolva::AppModel::Testing {
namespace {

using TolvaCore::FolderKind;
using TolvaCore::Uuid;

class FoldersTest : public testing::Test, protected SetUpLibrary {
 protected:
  std::optional<Records::Folder> ask(void (AppModel::*operation)(AppModel::FolderAnswer)) {
    std::optional<Records::Folder> answer;
    bool answered = false;
    (app.get()->*operation)([&](auto folder) {
      answer = folder;
      answered = true;
    });
    EXPECT_TRUE(processEventsUntil([&] { return answered; }));
    return answer;
  }
};

TEST_F(FoldersTest, TwoRequestsAtOnceMakeOneRecordingsFolderAndStoreItsId) {
  std::vector<std::optional<Records::Folder>> answers;
  app->recordingsFolder([&](auto folder) { answers.push_back(folder); });
  app->recordingsFolder([&](auto folder) { answers.push_back(folder); });
  ASSERT_TRUE(processEventsUntil([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(answers[0]->kind, FolderKind::general);
  EXPECT_EQ(answers[0]->name, "Recordings");
  EXPECT_EQ(answers[0]->defaultLanguage, TolvaCore::LanguageCode("en"));
  EXPECT_EQ(records().folders().size(), 1u);
  EXPECT_EQ(app->settings().defaultFolderID, answers[0]->id);
  EXPECT_EQ(records().ownerProfile().settings.values.at("defaultFolderID"), answers[0]->id.text());

  EXPECT_EQ(ask(&AppModel::recordingsFolder), answers[0]);  // found again by its id
  EXPECT_EQ(ask(&AppModel::defaultFolder), answers[0]);
  EXPECT_EQ(records().folders().size(), 1u);
}

TEST_F(FoldersTest, OnlyTheStoredIdNamesTheRecordingsFolder) {
  const auto own = makeFolder(FolderKind::general, "Recordings");
  app->updateSettings([](AppSettings& settings) { settings.defaultFolderID = Uuid::random(); });
  EXPECT_EQ(ask(&AppModel::defaultFolder), std::nullopt);

  const auto made = ask(&AppModel::recordingsFolder);
  ASSERT_TRUE(made.has_value());
  EXPECT_NE(made->id, own->id);
  EXPECT_EQ(app->settings().defaultFolderID, made->id);
  EXPECT_EQ(records().folders().size(), 2u);
}

TEST_F(FoldersTest, NewFoldersKeepCodesAndSessionTypesOnlyForPatientsAndTakeTheLanguageOfTheMoment) {
  const auto group = makeFolder(FolderKind::group, "Group", "GR");
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(group->displayCode, "");
  EXPECT_EQ(group->sessionType, std::nullopt);
  EXPECT_EQ(group->defaultLanguage, TolvaCore::LanguageCode("en"));

  app->updateSettings([](AppSettings& settings) { settings.defaultLanguage = "ar"; });
  const auto patient = makeFolder(FolderKind::patient, "Dana Levi", "DL");
  ASSERT_TRUE(patient.has_value());
  EXPECT_EQ(patient->displayCode, "DL");
  EXPECT_EQ(patient->sessionType, TolvaCore::SessionType::individual);
  EXPECT_EQ(patient->defaultLanguage, TolvaCore::LanguageCode("ar"));
  EXPECT_EQ(records().folder(group->id)->defaultLanguage, TolvaCore::LanguageCode("en"));

  ASSERT_TRUE(processEventsUntil([&] { return app->folders().size() == 2; }));
  EXPECT_EQ(app->patientFolderCount(), 1);
}

TEST_F(FoldersTest, AFolderThatCannotBeStoredLeavesANotice) {
  app->environment()->vault->lock();  // the new folder's key cannot be wrapped
  EXPECT_EQ(makeFolder(FolderKind::group, "Group"), std::nullopt);
  EXPECT_EQ(app->notice(), Notice::saveFailed);
}

TEST(FoldersBeforeLaunchTest, EveryOperationAnswersNoneWithoutANotice) {
  Harness harness;
  harness.keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*harness.authentication);
  auto app = harness.model();
  int answered = 0;
  const auto none = [&](std::optional<Records::Folder> folder) {
    EXPECT_EQ(folder, std::nullopt);
    ++answered;
  };
  app->createFolder(FolderKind::group, "Group", "", std::nullopt, none);
  app->recordingsFolder(none);
  app->defaultFolder(none);
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(app->notice(), std::nullopt);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
