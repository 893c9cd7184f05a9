#include "AudioIO/PCMFileWriter.hpp"
#include "MacAppFixture.hpp"

namespace tolva::MacApp::Testing {
namespace {

namespace fs = std::filesystem;
using LibraryUI::BatchImportFile;

// An open application with a pack, and sound files to open.
struct Importing : OpenApp {
  std::vector<std::string> opened;

  Importing() {
    installPack(LanguagePacks::PackCatalog::multilingual());
    app->setOpenWindow([this](const std::string& id) { opened.push_back(id); });
  }

  fs::path soundFile(const fs::path& relative) {
    const auto file = temp.path() / "files" / relative;
    fs::create_directories(file.parent_path());
    AudioIO::PCMFileWriter writer(file, 48'000);
    writer.append(std::vector<float>(96'000, 0.25f));
    writer.finish();
    return file;
  }
  std::vector<fs::path> batchFiles() const {
    std::vector<fs::path> files;
    for (const auto& row : app->batch()->rows) files.push_back(row.file.id);
    return files;
  }
  // The harness has no engines: without the pack, the queued jobs end at once.
  void removePack() { fs::remove_all(paths().packs() / LanguagePacks::PackCatalog::multilingual().id); }
};

TEST(MacAppImportTest, FilesOpenedWhileLockedWaitForTheLibraryAndAreTakenOnce) {
  Importing i;
  const auto file = i.soundFile("visit.wav");
  i.app->model().lockNow();
  i.app->openFiles({file});
  EXPECT_EQ(i.opened, std::vector<std::string>{"main"});
  processEventsFor(50);
  EXPECT_FALSE(i.app->hasBatch());

  i.run([&](auto done) { i.app->model().unlock(done); });
  i.run([&](auto done) { i.app->refreshLibrary(done); });
  ASSERT_TRUE(processEventsUntil([&] { return i.app->hasBatch(); }));
  EXPECT_EQ(i.batchFiles(), std::vector<fs::path>{file});
  i.app->cancelBatchImport();
  i.run([&](auto done) { i.app->refreshLibrary(done); });
  processEventsFor(100);
  EXPECT_FALSE(i.app->hasBatch());
}

TEST(MacAppImportTest, FoldersAreWalkedIntoOneBatchThatLaterFilesJoin) {
  Importing i;
  const auto first = i.soundFile("visits/a.wav");
  const auto nested = i.soundFile("visits/older/b.wav");
  i.soundFile("visits/.hidden.wav");
  std::ofstream(i.temp.path() / "files/visits/notes.txt") << "not sound";
  i.app->openFiles({i.temp.path() / "files/visits"});
  ASSERT_TRUE(processEventsUntil([&] { return i.app->hasBatch(); }));
  const auto files = i.batchFiles();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(std::set<fs::path>(files.begin(), files.end()),
            (std::set<fs::path>{first, nested, i.temp.path() / "files/visits/notes.txt"}));
  EXPECT_EQ(i.app->batch()->importableRows().size(), 2u);
  // No folder yet: a "Recordings" entry stands in and is chosen.
  const auto& folders = i.app->batch()->folders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.back().name, AppModel::AppModel::recordingsFolderName());
  EXPECT_EQ(i.app->batch()->folderID(), folders.back().id);
  EXPECT_EQ(i.app->batch()->defaults().language, TolvaCore::LanguageCode("en"));

  const auto later = i.soundFile("later.wav");
  i.app->openFiles({later, first});
  ASSERT_TRUE(processEventsUntil([&] { return i.batchFiles().size() == 4u; }));
  EXPECT_EQ(i.batchFiles().back(), later);
}

TEST(MacAppImportTest, WithoutAPackOpenedFilesAreDroppedWithTheNotice) {
  Importing i;
  i.removePack();
  i.app->openFiles({i.soundFile("visit.wav")});
  ASSERT_TRUE(processEventsUntil([&] { return i.app->notice().has_value(); }));
  EXPECT_EQ(i.app->notice(), MacNotice::noLanguagePack());
  EXPECT_FALSE(i.app->hasBatch());
}

TEST(MacAppImportTest, AnImportRunsFileAfterFileThenSelectsTheFirstAndNamesTheFailures) {
  Importing i;
  i.app->openFiles({i.soundFile("a.wav"), i.soundFile("b.wav")});
  ASSERT_TRUE(processEventsUntil([&] { return i.app->hasBatch(); }));
  auto requests = i.app->batch()->requests(TolvaCore::Date{1000});
  ASSERT_EQ(requests.size(), 2u);
  fs::remove(requests[0].fileURL);  // gone before its turn
  i.removePack();

  std::vector<ImportProgress> seen;
  QObject::connect(i.app.get(), &MacApp::importingChanged, [&] {
    if (i.app->importing()) seen.push_back(*i.app->importing());
  });
  i.app->startBatchImport(requests);
  EXPECT_FALSE(i.app->hasBatch());
  EXPECT_EQ(i.app->importing(), (ImportProgress{0, 2}));
  // A second import meanwhile is dropped.
  i.app->startBatchImport(requests);
  ASSERT_TRUE(processEventsUntil([&] { return !i.app->isImporting(); }));
  EXPECT_EQ(seen, (std::vector<ImportProgress>{{0, 2}, {1, 2}}));

  ASSERT_TRUE(processEventsUntil([&] { return i.app->notice().has_value(); }));
  EXPECT_EQ(i.app->notice(), MacNotice::importFailed({"a.wav"}));
  // The stand-in became the real "Recordings" folder, which holds the one import.
  const auto folder = std::find_if(i.app->model().folders().begin(), i.app->model().folders().end(),
                                   [](const auto& f) { return f.name == AppModel::AppModel::recordingsFolderName(); });
  ASSERT_NE(folder, i.app->model().folders().end());
  const auto sessions = i.records().sessions(folder->id);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(i.app->library().selectedRecordingID(), sessions[0].id);
  EXPECT_EQ(i.app->library().section(), LibraryUI::LibrarySection::all());
  EXPECT_NE(i.app->model().jobs().progressOf(sessions[0].id), nullptr);
}

TEST(MacAppImportTest, AnImportOfOnlyFailuresNamesThemAndSelectsNothing) {
  Importing i;
  i.app->openFiles({i.soundFile("a.wav")});
  ASSERT_TRUE(processEventsUntil([&] { return i.app->hasBatch(); }));
  const auto requests = i.app->batch()->requests(TolvaCore::Date{1000});
  fs::remove(requests[0].fileURL);
  i.app->startBatchImport(requests);
  ASSERT_TRUE(processEventsUntil([&] { return !i.app->isImporting(); }));
  EXPECT_EQ(i.app->notice(), MacNotice::importFailed({"a.wav"}));
  EXPECT_FALSE(i.app->library().selectedRecordingID());
}

}  // namespace
}  // namespace tolva::MacApp::Testing
