// The main window's shell over a real desktop application model in a
// temporary library: the menus follow the library's lock and carry out
// their commands, the sidebar hides and shows from the View menu with the
// window's minimum width following, the new-folder sheet is the
// application's flag, the desktop's own notice reads its case, and only
// local files are imported.
#include "AudioIO/PCMFileWriter.hpp"
#include "MacApp/MacAppFixture.hpp"
#include "MacShellScreens/MainWindowScreen.hpp"

#include <QQuickItem>

#include <algorithm>

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;

class ShellOnAppTest : public testing::Test, protected MacApp::Testing::OpenApp {
 protected:
  ShellOnAppTest() {
    shell = std::make_unique<ShellModel>(*app, [](std::string& password) {
      return password == "right" ? LockViewModel::Verdict::accepted : LockViewModel::Verdict::rejected;
    });
  }

  TolvaUI::GalleryScreen window() { return Testing::mainWindow(*shell); }

  bool enabled(Command command) { return Testing::isEnabled(*shell, command); }

  std::unique_ptr<ShellModel> shell;
};

TEST_F(ShellOnAppTest, MenusFollowTheLockAndCarryOutTheirCommands) {
  EXPECT_TRUE(enabled(Command::newFolder));
  shell->trigger(static_cast<int>(Command::toggleInspector));
  EXPECT_FALSE(app->showsInspector());
  shell->trigger(static_cast<int>(Command::lock));
  ASSERT_TRUE(app->model().lock().has_value());
  EXPECT_FALSE(enabled(Command::newFolder));
  // A shortcut of a disabled item does nothing.
  shell->trigger(static_cast<int>(Command::newFolder));
  EXPECT_FALSE(app->isCreatingFolder());
  shell->trigger(static_cast<int>(Command::toggleInspector));
  EXPECT_TRUE(app->showsInspector());
  const auto menus = shell->menus();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[2].toMap()["items"].toList()[1].toMap()["title"], "Hide Inspector");
}

TEST_F(ShellOnAppTest, TheViewMenuHidesAndShowsTheSidebarAndTheMinimumWidthFollows) {
  const auto sidebarTitle = [&] { return shell->menus()[2].toMap()["items"].toList()[0].toMap()["title"]; };
  Screen screen(window());
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  EXPECT_TRUE(screen.isShown("sidebar"));
  EXPECT_EQ(sidebarTitle(), "Hide Sidebar");
  const double wide = shell->minimumWidth();
  const auto listX = [&] { return screen.item("recordingList").mapToItem(&screen.item("library-window"), {0, 0}).x(); };
  EXPECT_GT(listX(), 0);

  shell->trigger(static_cast<int>(Command::toggleSidebar));
  ASSERT_TRUE(screen.waitFor([&] { return !screen.isShown("sidebar"); }));
  EXPECT_FALSE(app->library().shownColumns().sidebar);
  EXPECT_EQ(sidebarTitle(), "Show Sidebar");
  EXPECT_EQ(shell->minimumWidth(), wide - 181);
  // The list takes the sidebar's place at the window's leading edge.
  screen.render();
  EXPECT_EQ(listX(), 0);

  shell->trigger(static_cast<int>(Command::toggleSidebar));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("sidebar"); }));
  EXPECT_EQ(sidebarTitle(), "Hide Sidebar");
  EXPECT_EQ(shell->minimumWidth(), wide);
}

TEST_F(ShellOnAppTest, TheNewFolderSheetOpensFromTheMenuAndItsCancelClearsTheFlag) {
  Screen screen(window());
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  shell->trigger(static_cast<int>(Command::newFolder));
  EXPECT_TRUE(app->isCreatingFolder());
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("newFolderSheet"); }));
  screen.click("cancelFolder");
  ASSERT_TRUE(screen.waitFor([&] { return !app->isCreatingFolder(); }));
  EXPECT_FALSE(screen.isShown("newFolderSheet"));
}

TEST_F(ShellOnAppTest, TheDesktopNoticeNamesTheFilesUntilOkClearsIt) {
  Screen screen(window());
  app->setNotice(MacApp::MacNotice::importFailed({"Intake.m4a", "Notes.wav"}));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("mac-notice"); }));
  EXPECT_EQ(screen.text("mac-notice-message"),
            "Tolva could not read sound from: Intake.m4a and Notes.wav. The other files were imported.");
  EXPECT_FALSE(screen.isShown("notice"));  // the application model's alert stays apart
  screen.click("mac-notice-ok");
  EXPECT_FALSE(app->notice().has_value());
}

TEST_F(ShellOnAppTest, AnOpenedFileNeedsALanguagePackThenShowsTheBatchSheet) {
  const auto file = temp.path() / "Intake.wav";
  AudioIO::PCMFileWriter writer(file, 48'000);
  writer.append(std::vector<float>(96'000, 0.25f));
  writer.finish();
  const QList<QUrl> urls{QUrl::fromLocalFile(QString::fromStdString(file.string()))};

  Screen screen(window());
  ASSERT_TRUE(shell->openFiles(urls));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("mac-notice"); }));
  EXPECT_EQ(screen.text("mac-notice-title"), "No language pack on this computer");
  EXPECT_FALSE(screen.isShown("batch-import-sheet"));
  screen.click("mac-notice-ok");

  installPack(LanguagePacks::PackCatalog::multilingual());
  ASSERT_TRUE(shell->openFiles(urls));
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("batch-import-sheet"); }));
  EXPECT_FALSE(screen.isShown("mac-notice"));
}

TEST_F(ShellOnAppTest, ARecordingThatStartsOpensItsWindowAndTheMenusFollowIt) {
  using Phase = DesktopRecording::MacRecordingState::Phase;
  std::vector<std::string> opened;
  app->setOpenWindow([&](const std::string& id) { opened.push_back(id); });
  const auto recordingWindows = [&] { return std::count(opened.begin(), opened.end(), "recording"); };
  installPack(LanguagePacks::PackCatalog::multilingual());
  run([&](auto done) { app->refreshLibrary(done); });
  ASSERT_NE(app->recording(), nullptr);
  ASSERT_NE(shell->recording(), nullptr);

  app->handleShortcut(DesktopRecording::ShortcutAction::recordMicrophone);
  EXPECT_TRUE(shell->isPreparingRecording());
  EXPECT_EQ(recordingWindows(), 0);
  auto& recording = *app->recording();
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == Phase::recording; }));
  EXPECT_EQ(recordingWindows(), 1);
  EXPECT_TRUE(enabled(Command::finishRecording));
  EXPECT_FALSE(enabled(Command::newRecording));

  play(1);
  // The harness has no engines: the saved recording's job ends at once for want of a pack.
  std::filesystem::remove_all(paths().packs() / LanguagePacks::PackCatalog::multilingual().id);
  shell->trigger(static_cast<int>(Command::finishRecording));
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == Phase::setup; }));
  EXPECT_EQ(recordingWindows(), 1);  // finishing opens nothing more
  EXPECT_TRUE(enabled(Command::startRecording));
}

TEST_F(ShellOnAppTest, OnlyLocalFilesGoToTheImport) {
  EXPECT_FALSE(shell->openFiles({QUrl("https://example.org/a.wav"), QUrl()}));
  EXPECT_FALSE(shell->openFiles({}));
  const auto filters = ShellModel::importFilters();
  ASSERT_EQ(filters.size(), 2);
  EXPECT_TRUE(filters[0].contains("*.wav")) << filters[0].toStdString();
  EXPECT_TRUE(filters[1].endsWith("(*)"));
}

}  // namespace
}  // namespace tolva::MacShell
