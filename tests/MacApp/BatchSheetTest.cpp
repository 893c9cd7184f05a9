#include "AudioIO/PCMFileWriter.hpp"
#include "MacApp/BatchSheet.hpp"
#include "MacAppFixture.hpp"

#include <QSignalSpy>

namespace tolva::MacApp::Testing {
namespace {

namespace fs = std::filesystem;

// An open application with a pack, a sheet over its batch, and sound files.
struct Sheet : OpenApp {
  BatchSheet sheet{*app};

  Sheet() { installPack(LanguagePacks::PackCatalog::multilingual()); }

  fs::path soundFile(const std::string& name) {
    const auto file = temp.path() / name;
    AudioIO::PCMFileWriter writer(file, 48'000);
    writer.append(std::vector<float>(96'000, 0.25f));
    writer.finish();
    return file;
  }
  LibraryUI::BatchImportModel& view() { return *sheet.batchModel(); }
  void open(std::vector<fs::path> files, std::size_t rows) {
    app->openFiles(std::move(files));
    ASSERT_TRUE(processEventsUntil([&] { return sheet.batchModel() && view().batch().rows.size() == rows; }));
  }
};

TEST(BatchSheetTest, TheViewShowsTheApplicationsBatchAndWritesBackOnlyRealChanges) {
  Sheet s;
  EXPECT_EQ(s.sheet.batchModel(), nullptr);
  s.open({s.soundFile("a.wav")}, 1);
  EXPECT_EQ(s.view().batch(), *s.app->batch());

  QSignalSpy batchChanges(s.app.get(), &MacApp::batchChanged);
  QSignalSpy views(&s.sheet, &BatchSheet::modelChanged);
  s.view().setNamesAfterFile(false);
  EXPECT_FALSE(s.app->batch()->namesAfterFile);
  s.view().setNamesAfterFile(false);
  EXPECT_EQ(batchChanges.count(), 1);
  EXPECT_EQ(views.count(), 0);  // its own edit keeps the view

  // Files opened meanwhile join the batch, and the view shows them.
  s.open({s.soundFile("b.wav")}, 2);
  EXPECT_FALSE(s.view().batch().namesAfterFile);
}

TEST(BatchSheetTest, CancellingEndsTheBatchAndItsRecordingsStandIn) {
  Sheet s;
  s.open({s.soundFile("a.wav")}, 1);
  ASSERT_TRUE(s.app->recordingsStandInID());
  s.view().close();
  EXPECT_FALSE(s.app->hasBatch());
  EXPECT_FALSE(s.app->recordingsStandInID());
  processEventsFor(10);
  EXPECT_EQ(s.sheet.batchModel(), nullptr);
}

TEST(BatchSheetTest, AddingFilesShowsThePickerWhoseChoicesJoinTheBatch) {
  Sheet s;
  s.open({s.soundFile("a.wav")}, 1);
  s.view().askForFiles();
  EXPECT_TRUE(s.sheet.isAddingFiles());
  s.sheet.addFiles({QString::fromStdString(s.soundFile("b.wav").string())});
  EXPECT_FALSE(s.sheet.isAddingFiles());
  ASSERT_TRUE(processEventsUntil([&] { return s.view().batch().rows.size() == 2u; }));
  // A picker that chose nothing changes nothing.
  s.sheet.addFiles({});
  processEventsFor(50);
  EXPECT_EQ(s.app->batch()->rows.size(), 2u);
}

TEST(BatchSheetTest, TheViewsImportMakesTheRecordingsFolderAndShowsTheFirstNewRecording) {
  Sheet s;
  s.open({s.soundFile("a.wav"), s.soundFile("b.wav")}, 2);
  // The harness has no engines: without the pack, the queued jobs end at once.
  fs::remove_all(s.paths().packs() / LanguagePacks::PackCatalog::multilingual().id);
  s.view().importAndTranscribe();
  ASSERT_TRUE(processEventsUntil([&] { return s.view().isFinished(); }));
  EXPECT_TRUE(s.view().run().failures().empty());
  const auto imported = s.view().run().imported();
  ASSERT_EQ(imported.size(), 2u);
  s.view().close();
  ASSERT_TRUE(processEventsUntil([&] { return s.app->library().selectedRecordingID() == imported.front(); }));
  EXPECT_FALSE(s.app->hasBatch());
  const auto& folders = s.app->model().folders();
  const auto recordings = std::find_if(folders.begin(), folders.end(), [](const auto& folder) {
    return folder.name == AppModel::AppModel::recordingsFolderName();
  });
  ASSERT_NE(recordings, folders.end());
  EXPECT_EQ(s.records().sessions(recordings->id).size(), 2u);
  for (const auto& id : imported) EXPECT_NE(s.app->model().jobs().progressOf(id), nullptr);
}

}  // namespace
}  // namespace tolva::MacApp::Testing
