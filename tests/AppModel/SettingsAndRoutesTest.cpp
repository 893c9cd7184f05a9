// Changing the owner's settings through the model, and the navigation path.
#include "AppModelFixture.hpp"

namespace tolva::AppModel::Testing {
namespace {

using TolvaCore::Uuid;

class SettingsAndRoutesTest : public testing::Test, protected SetUpLibrary {
 protected:
  int count(void (AppModel::*signal)()) {
    auto counter = std::make_shared<int>(0);
    QObject::connect(app.get(), signal, [counter] { ++*counter; });
    counters.push_back(counter);
    return static_cast<int>(counters.size() - 1);
  }
  int seen(int counter) const { return *counters[counter]; }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(SettingsAndRoutesTest, AChangeIsPublishedAtOnceStoredAndFoundByTheNextLaunch) {
  const auto settingsSignals = count(&AppModel::settingsChanged);
  app->updateSettings([](AppSettings& settings) { settings.defaultLanguage = "en"; });  // unchanged
  EXPECT_EQ(seen(settingsSignals), 0);

  app->updateSettings([](AppSettings& settings) {
    settings.defaultLanguage = "ar";
    settings.privacy.nameDisplay = SettingsUI::NameDisplay::fullNames;
  });
  EXPECT_EQ(seen(settingsSignals), 1);
  EXPECT_EQ(app->outsideRecordingLanguage(), TolvaCore::LanguageCode("ar"));
  const auto revision = app->revision();
  ASSERT_TRUE(processEventsUntil([&] { return app->revision() == revision + 1; }));

  auto next = model();
  run([&](auto done) { next->launch(done); });
  EXPECT_EQ(next->settings(), app->settings());
}

TEST_F(SettingsAndRoutesTest, SettingTheUseResetsTheFilterEvenWhenTheUseStays) {
  app->setFilter(FolderFilter::of(TolvaCore::FolderKind::patient));
  const auto settingsSignals = count(&AppModel::settingsChanged);
  app->setAppUse(Modes::AppUse::therapy);
  EXPECT_EQ(app->filter(), FolderFilter::all());
  EXPECT_EQ(seen(settingsSignals), 0);

  app->setAppUse(Modes::AppUse::general);
  EXPECT_FALSE(app->featurePolicy().offersPatientFolders);
  ASSERT_TRUE(processEventsUntil([&] { return sync->mentionsPatientFiles == false; }));
}

TEST_F(SettingsAndRoutesTest, AnEqualPathTellsNobodyAndAnAppendAlwaysTells) {
  const auto pathSignals = count(&AppModel::pathChanged);
  const auto folder = Uuid::random();
  app->setPath({Routes::Folder{folder}});
  app->setPath({Routes::Folder{folder}});
  EXPECT_EQ(seen(pathSignals), 1);
  app->appendRoute(Routes::Processing{folder});
  EXPECT_EQ(seen(pathSignals), 2);
  EXPECT_FALSE(app->isRecordingShown());
}

TEST_F(SettingsAndRoutesTest, RoutesAreEqualOnlyWithEqualPayloads) {
  RecordingControl::RecordingPlan plan{Uuid::random(), Uuid::random(), "", TolvaCore::RecordingMode::session,
                                      std::nullopt, "he", false, std::nullopt, "Intake"};
  auto retitled = plan;
  retitled.title = "Second";
  EXPECT_NE(Route(Routes::Recording{plan}), Route(Routes::Recording{retitled}));
  EXPECT_EQ(Route(Routes::MeetingSetup{}), Route(Routes::MeetingSetup{}));
  EXPECT_NE(Route(Routes::MeetingSetup{}), Route(Routes::MeetingSetup{Uuid::random()}));
  EXPECT_NE(Route(Routes::Review{plan.id}), Route(Routes::Quality{plan.id}));
}

TEST_F(SettingsAndRoutesTest, TheLayoutChangeTradesASingleFolderRouteForTheSelection) {
  const auto folder = makeFolder(TolvaCore::FolderKind::group, "Group");
  ASSERT_TRUE(processEventsUntil([&] { return app->folders().size() == 1; }));
  const auto processing = Route(Routes::Processing{Uuid::random()});

  app->setPath({Routes::Folder{folder->id}, processing});
  app->navigationLayoutChanged(true);
  EXPECT_EQ(app->path().size(), 2u);

  app->setPath({Routes::Folder{folder->id}});
  app->navigationLayoutChanged(true);
  EXPECT_EQ(app->path(), Path{});
  EXPECT_EQ(app->selectedFolder(), folder->id);

  app->navigationLayoutChanged(false);
  EXPECT_EQ(app->path(), Path{Routes::Folder{folder->id}});

  app->setPath({});
  app->setSelectedFolder(Uuid::random());  // a folder that is gone
  app->navigationLayoutChanged(false);
  EXPECT_EQ(app->path(), Path{});
  EXPECT_EQ(app->currentFolderID(), folder->id);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
