// Finished recordings and imported files become sessions, are queued for
// transcription, and the path moves to their processing.
#include "AppModelFixture.hpp"
#include "ServicesFixture.hpp"

#include <fstream>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using RecordingControl::RecordingNote;
using RecordingControl::RecordingPlan;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

class SavingTest : public testing::Test, protected SetUpLibrary {
 protected:
  SavingTest() { app->setPath({Routes::Settings{}, Routes::Review{Uuid::random()}}); }

  RecordingPlan plan(Uuid folder, std::string title) {
    return {Uuid::random(), folder, "", TolvaCore::RecordingMode::meeting, std::nullopt, "en", false, 3, title};
  }
  // The folder a recorder leaves: two one-second segments.
  TolvaCore::RecordingManifest recorded(const RecordingPlan& plan) {
    const auto folder = *app->recordingDirectory(plan.id);
    fs::create_directories(folder);
    auto manifest = AppServices::Testing::manifestOf({TolvaCore::RecordingTrackRole::microphone}, 2);
    for (const auto& segment : manifest.tracks[0].segments)
      AppServices::Testing::writeSegment(folder / segment.fileName, 1.0, 0.25f);
    return manifest;
  }
  bool save(const TolvaCore::RecordingManifest& manifest, const RecordingPlan& plan) {
    std::optional<bool> saved;
    app->saveRecording(manifest, plan, [&](bool answer) { saved = answer; });
    EXPECT_TRUE(processEventsUntil([&] { return saved.has_value(); }));
    return saved.value_or(false);
  }
  Path processingOf(const Uuid& folder) {
    const auto sessions = records().sessions(folder);
    EXPECT_EQ(sessions.size(), 1u);
    return {Routes::Folder{folder}, Routes::Processing{sessions.empty() ? Uuid() : sessions[0].id}};
  }
  fs::path soundFile() {
    const auto file = temp.path() / "visit.caf";
    AppServices::Testing::writeSegment(file, 2.0, 0.25f);
    return file;
  }
};

TEST_F(SavingTest, ARecordingWithoutAFolderGoesToTheRecordingsFolderWithANote) {
  const auto outside = plan(Uuid(), "From outside");
  const auto manifest = recorded(outside);
  ASSERT_TRUE(save(manifest, outside));

  ASSERT_TRUE(app->settings().defaultFolderID.has_value());
  const auto folder = *app->settings().defaultFolderID;
  EXPECT_EQ(app->path(), processingOf(folder));
  const auto session = records().sessions(folder).at(0);
  EXPECT_EQ(session.title, "From outside");
  EXPECT_EQ(session.declaredParticipants, 3);
  EXPECT_EQ(session.date, manifest.startedAt);
  EXPECT_FALSE(fs::exists(*app->recordingDirectory(outside.id)));
  ASSERT_EQ(app->recordingNotes().size(), 1u);
  EXPECT_EQ(app->recordingNotes()[0].kind, RecordingNote::Kind{RecordingNote::Kind::RecordedFromOutside{}});
  EXPECT_EQ(app->recordingNotes()[0].sessionID, session.id);
  EXPECT_NE(app->jobs().progressOf(session.id), nullptr);
  EXPECT_TRUE(processEventsUntil([&] { return app->recentRecordings().size() == 1; }));
}

TEST_F(SavingTest, ARecordingWithItsFolderKeepsItsTitleAndGetsNoNote) {
  const auto folder = makeFolder(FolderKind::group, "Group")->id;
  const auto chosen = plan(folder, "Tuesday");
  ASSERT_TRUE(save(recorded(chosen), chosen));
  EXPECT_EQ(app->path(), processingOf(folder));
  EXPECT_EQ(records().sessions(folder).at(0).title, "Tuesday");
  EXPECT_TRUE(app->recordingNotes().empty());
}

TEST_F(SavingTest, AFailedSaveLeavesTheRecordingAndThePath) {
  const auto lost = plan(Uuid::random(), "Into a folder that is gone");
  const auto manifest = recorded(lost);
  const auto before = app->path();
  EXPECT_FALSE(save(manifest, lost));
  EXPECT_EQ(app->path(), before);
  EXPECT_TRUE(fs::exists(*app->recordingDirectory(lost.id) / "segment-0001.caf"));

  app->discardRecording(lost);
  EXPECT_FALSE(fs::exists(*app->recordingDirectory(lost.id)));
}

TEST_F(SavingTest, AnImportTakesTheFolderLanguageAndReplacesTheDraftOnThePath) {
  app->updateSettings([](AppSettings& settings) { settings.defaultLanguage = "ar"; });
  const auto folder = *makeFolder(FolderKind::group, "Group");
  app->updateSettings([](AppSettings& settings) { settings.defaultLanguage = "de"; });
  app->beginImport(folder.id);
  EXPECT_TRUE(app->isPickingFile());

  const auto file = soundFile();
  run([&](auto done) { app->prepareImport(file, done); });
  const auto firstDraft = std::get<Routes::ImportFile>(app->path().back()).draft;
  run([&](auto done) { app->prepareImport(file, done); });
  ASSERT_EQ(app->path().size(), 3u);
  const auto draft = std::get<Routes::ImportFile>(app->path().back()).draft;
  EXPECT_EQ(draft.folderID, folder.id);
  EXPECT_NE(draft.id, firstDraft.id);

  const ImportRequest request{{folder.id, folder.kind, folder.name, ""}, TolvaCore::Date{500},
                              TolvaCore::RecordingMode::session, std::nullopt, std::nullopt, false, std::nullopt};
  bool first = false;
  app->importFile(draft, request, [&] { first = true; });
  EXPECT_TRUE(app->isImporting());
  run([&](auto done) { app->importFile(draft, request, done); });  // dropped while the first runs
  ASSERT_TRUE(processEventsUntil([&] { return first; }));

  EXPECT_FALSE(app->isImporting());
  EXPECT_EQ(app->path(), processingOf(folder.id));
  const auto session = records().sessions(folder.id).at(0);
  EXPECT_EQ(session.language, TolvaCore::LanguageCode("ar"));
  EXPECT_EQ(session.title, "");
  EXPECT_NE(app->jobs().progressOf(session.id), nullptr);
}

TEST_F(SavingTest, FilesThatCannotBeReadOrImportedLeaveANoticeAndThePath) {
  const auto notSound = temp.path() / "notes.txt";
  std::ofstream(notSound) << "not a sound";
  const auto before = app->path();
  run([&](auto done) { app->prepareImport(notSound, done); });
  EXPECT_EQ(app->notice(), Notice::fileNotReadable);
  EXPECT_EQ(app->path(), before);

  const auto file = soundFile();
  run([&](auto done) { app->prepareImport(file, done); });
  const auto draft = std::get<Routes::ImportFile>(app->path().back()).draft;
  const auto withDraft = app->path();
  const ImportRequest intoNothing{{Uuid::random(), FolderKind::group, "Gone", ""}, TolvaCore::Date{500},
                                  TolvaCore::RecordingMode::session, std::nullopt, std::nullopt, false, std::nullopt};
  run([&](auto done) { app->importFile(draft, intoNothing, done); });
  EXPECT_EQ(app->notice(), Notice::importFailed);
  EXPECT_EQ(app->path(), withDraft);
  EXPECT_FALSE(app->isImporting());
}

}  // namespace
}  // namespace tolva::AppModel::Testing
