// The feed over a real application model in a temporary library: the lists
// it builds, the selection it keeps valid, the path it follows, folders it
// makes and recordings it moves.
#include "AppModel/AppModelFixture.hpp"
#include "LibraryFeed/LibraryFeed.hpp"
#include "ServicesFixture.hpp"

namespace tolva::LibraryFeed {
namespace {

using AppModel::Routes::Review;
using LibraryUI::LibrarySection;
using Status = LibraryUI::LibraryRecording::Status;
using TolvaCore::FolderKind;
using TolvaCore::JobStage;
using TolvaCore::Uuid;

class LibraryFeedTest : public testing::Test, protected AppModel::Testing::SetUpLibrary {
 protected:
  LibraryUI::LibraryModel library{{}, {}, {LibraryUI::LibrarySyncStatus::NothingToSay{}}, LibrarySection::all()};
  LibraryFeed feed{*app, library, "Computer sound", std::make_shared<NoLibrarySync>()};

  void refreshed() {
    bool done = false;
    feed.refresh([&] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
  }
  Records::Session session(const Uuid& folder, std::string title, double startedAt, JobStage stage) {
    auto made = records().createSession(folder, TolvaCore::Date{startedAt}, TolvaCore::RecordingMode::meeting,
                                        std::nullopt, "en", std::move(title), false, std::nullopt, Uuid::random(),
                                        TolvaCore::Date{startedAt});
    // Ninety seconds of microphone and computer sound.
    const TolvaCore::RecordingSegment segment{"a.caf", 0, 90 * 48'000, 48'000, 90 * 48'000};
    records().setDuration(TolvaCore::RecordingManifest(TolvaCore::RecordingSource::recordedInApp,
                                                       {{TolvaCore::RecordingTrackRole::microphone, {segment}, {}},
                                                        {TolvaCore::RecordingTrackRole::system, {segment}, {}}},
                                                       {}, std::nullopt, false, TolvaCore::Date{startedAt}),
                          made.id);
    records().setStage(stage, made.id);
    return made;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> list;
    for (const auto& recording : library.recordings()) list.push_back(recording.title);
    return list;
  }
};

TEST_F(LibraryFeedTest, ListsFoldersByNameAndRecordingsFolderByFolderNewestFirst) {
  const auto group10 = makeFolder(FolderKind::group, "Group 10")->id;
  const auto group2 = makeFolder(FolderKind::group, "group 2")->id;
  const auto patient = makeFolder(FolderKind::patient, "Dana Levi")->id;
  session(group10, "Older", 100, JobStage::recorded);
  session(group10, "Newer", 200, JobStage::recorded);
  session(group2, "", 150, JobStage::recorded);
  refreshed();

  std::vector<std::string> names;
  for (const auto& folder : library.folders()) names.push_back(folder.name);
  EXPECT_EQ(names, (std::vector<std::string>{"D. L.", "group 2", "Group 10"}));
  EXPECT_EQ(library.folders()[0].sessionType, TolvaCore::SessionType::individual);
  EXPECT_EQ(feed.folderKinds().at(patient), FolderKind::patient);

  // Folder by folder, newest folder first: group 2's session, then group 10's.
  ASSERT_EQ(library.recordings().size(), 3u);
  EXPECT_FALSE(library.recordings()[0].title.empty());  // an empty title shows its date
  EXPECT_EQ(library.recordings()[1].title, "Newer");
  EXPECT_EQ(library.recordings()[2].title, "Older");
  for (const auto& recording : library.recordings()) {
    EXPECT_EQ(recording.status, Status{Status::Waiting{}});  // no job, no sync
    EXPECT_EQ(recording.source, (LibraryUI::LibrarySource{LibraryUI::LibrarySource::App{"Computer sound", true}}));
    EXPECT_EQ(recording.durationSeconds, 90);
  }
}

TEST_F(LibraryFeedTest, ReadyRecordingsAreToCheckUntilApprovedInTheTherapyUse) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  const auto ready = session(folder, "Ready", 100, JobStage::readyForReview);
  refreshed();
  EXPECT_EQ(library.recordings().at(0).status, Status{Status::ToCheck{0}});

  records().verify(ready.id, TolvaCore::Date{300});
  refreshed();
  EXPECT_EQ(library.recordings().at(0).status, Status{Status::Ready{}});

  records().unverify(ready.id);
  app->setAppUse(Modes::AppUse::general);
  refreshed();
  EXPECT_EQ(library.recordings().at(0).status, Status{Status::Ready{}});
}

TEST_F(LibraryFeedTest, ASelectionThatIsGoneIsClearedAndAGoneFolderSectionBecomesAll) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  const auto kept = session(folder, "Kept", 100, JobStage::readyForReview);
  const auto gone = session(folder, "Gone", 200, JobStage::recorded);
  refreshed();
  library.setSection(LibrarySection::folder(folder));
  library.setSelectedRecordingID(gone.id);

  records().deleteSession(gone.id, TolvaCore::Date{300});
  refreshed();
  EXPECT_EQ(library.selectedRecordingID(), std::nullopt);
  EXPECT_EQ(library.section(), LibrarySection::folder(folder));

  library.setSelectedRecordingID(kept.id);
  records().deleteFolder(folder, TolvaCore::Date{400});
  refreshed();
  EXPECT_EQ(library.section(), LibrarySection::all());
  EXPECT_TRUE(library.recordings().empty());
  EXPECT_EQ(library.selectedRecordingID(), std::nullopt);
}

TEST_F(LibraryFeedTest, LockedTheListsEmptyAndNothingElseChanges) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  const auto made = session(folder, "Kept", 100, JobStage::recorded);
  refreshed();
  library.setSection(LibrarySection::folder(folder));
  library.setSelectedRecordingID(made.id);

  app->lockNow();
  refreshed();
  EXPECT_TRUE(library.recordings().empty());
  EXPECT_TRUE(library.folders().empty());
  EXPECT_EQ(library.section(), LibrarySection::folder(folder));
  EXPECT_EQ(library.selectedRecordingID(), made.id);
  EXPECT_EQ(feed.folderKinds().size(), 1u);
}

TEST_F(LibraryFeedTest, TheSelectionPutsThePathOnAReviewOnlyWhenThereIsOne) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  const auto ready = session(folder, "Ready", 100, JobStage::readyForReview);
  const auto waiting = session(folder, "Waiting", 200, JobStage::recorded);
  refreshed();

  int assigned = 0;
  QObject::connect(app.get(), &AppModel::AppModel::pathChanged, [&] { ++assigned; });
  library.setSelectedRecordingID(ready.id);
  feed.showSelection();
  EXPECT_EQ(app->path(), AppModel::Path{Review{ready.id}});
  feed.showSelection();
  EXPECT_EQ(assigned, 1);

  library.setSelectedRecordingID(waiting.id);
  feed.showSelection();
  EXPECT_TRUE(app->path().empty());
}

TEST_F(LibraryFeedTest, ANewFolderIsListedThenChosen) {
  Modes::NewFolderDraft draft({FolderKind::patient, FolderKind::group});
  draft.kind = FolderKind::group;
  draft.name = "  Tuesday group ";
  draft.sessionType = TolvaCore::SessionType::couple;
  std::optional<Records::Folder> made;
  bool answered = false;
  feed.createFolder(draft, [&](auto folder) {
    made = folder;
    answered = true;
    // The section follows only once the folder is listed.
    EXPECT_TRUE(library.folder(folder->id).has_value());
  });
  ASSERT_TRUE(processEventsUntil([&] { return answered; }));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "Tuesday group");
  EXPECT_EQ(made->sessionType, std::nullopt);
  EXPECT_EQ(library.section(), LibrarySection::folder(made->id));

  Modes::NewFolderDraft blank({FolderKind::group});
  blank.name = " \n ";
  answered = false;
  feed.createFolder(blank, [&](auto folder) {
    EXPECT_EQ(folder, std::nullopt);
    answered = true;
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(library.section(), LibrarySection::folder(made->id));
}

TEST_F(LibraryFeedTest, AMoveTellsTheModelEvenWhenItFails) {
  const auto from = makeFolder(FolderKind::group, "From")->id;
  const auto to = makeFolder(FolderKind::general, "To")->id;
  const auto moved = session(from, "Moved", 100, JobStage::recorded);

  const auto revision = app->revision();
  std::optional<LibraryFeed::MoveOutcome> outcome;
  feed.moveRecording(moved.id, to, [&](auto answer) { outcome = answer; });
  ASSERT_TRUE(processEventsUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome, LibraryFeed::MoveOutcome::moved);
  EXPECT_EQ(records().session(moved.id)->folderID, to);
  EXPECT_GT(app->revision(), revision);

  outcome.reset();
  feed.moveRecording(moved.id, Uuid::random(), [&](auto answer) { outcome = answer; });
  ASSERT_TRUE(processEventsUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome, LibraryFeed::MoveOutcome::failed);
  EXPECT_GT(app->revision(), revision + 1);
  EXPECT_EQ(records().session(moved.id)->folderID, to);
}

TEST_F(LibraryFeedTest, WhereARecordingOrAnImportGoes) {
  const auto group = *makeFolder(FolderKind::group, "Group");
  const auto course = *makeFolder(FolderKind::course, "Course");
  refreshed();
  auto ask = [&](auto operation) {
    std::optional<Records::Folder> answer;
    bool answered = false;
    operation([&](auto folder) {
      answer = folder;
      answered = true;
    });
    EXPECT_TRUE(processEventsUntil([&] { return answered; }));
    return answer;
  };
  using TolvaCore::RecordingMode;
  library.setSection(LibrarySection::folder(group.id));
  EXPECT_EQ(ask([&](auto a) { feed.folderForRecording(RecordingMode::meeting, a); })->id, group.id);
  const auto recordings = ask([&](auto a) { feed.folderForRecording(RecordingMode::session, a); });
  ASSERT_TRUE(recordings);
  EXPECT_EQ(recordings->name, "Recordings");
  EXPECT_EQ(ask([&](auto a) { feed.folderForImport(a); })->id, group.id);

  library.setSection(LibrarySection::folder(course.id));
  EXPECT_EQ(ask([&](auto a) { feed.folderForRecording(RecordingMode::lecture, a); })->id, course.id);

  library.setSection(LibrarySection::folder(Uuid::random()));  // deleted meanwhile
  EXPECT_EQ(ask([&](auto a) { feed.folderForImport(a); })->id, recordings->id);  // the default folder
  library.setSection(LibrarySection::toCheck());
  EXPECT_EQ(ask([&](auto a) { feed.folderForRecording(RecordingMode::meeting, a); })->id, recordings->id);
}

TEST_F(LibraryFeedTest, InspectorAndRecorderChoicesFollowTheListedFolders) {
  const auto patient = makeFolder(FolderKind::patient, "Dana Levi", "DL")->id;
  const auto group = makeFolder(FolderKind::group, "Group")->id;
  refreshed();
  EXPECT_EQ(feed.folderChoices(group).size(), 2u);
  EXPECT_TRUE(feed.folderChoices(Uuid::random()).empty());
  EXPECT_TRUE(feed.folderChoices(std::nullopt).empty());
  ASSERT_EQ(feed.patientFolders().size(), 1u);
  EXPECT_EQ(feed.patientFolders()[0].id, patient);

  library.setSection(LibrarySection::folder(group));
  EXPECT_EQ(feed.selectedPatientFolderID(), std::nullopt);
  library.setSection(LibrarySection::folder(patient));
  EXPECT_EQ(feed.selectedPatientFolderID(), patient);
  EXPECT_EQ(feed.cloudState(Uuid::random()), LibraryWindow::CloudState{LibraryWindow::CloudState::Off{}});
}

}  // namespace
}  // namespace tolva::LibraryFeed
