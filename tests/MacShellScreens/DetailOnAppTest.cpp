// The main window's detail pane over a real desktop application model in a
// temporary library: a selected recording with a transcript shows its rows,
// one still waiting for its transcript shows where its transcription stands
// until its transcript comes, each selection gets a detail of its own, the
// menu exports the selected transcript through the save dialog, and the
// inspector's request for another number of speakers opens the window's
// sheet, which divides again through the application or changes nothing,
// and the transcript's header keeps its buttons whole down to the window's
// minimum width.
#include "AudioIO/PCMFileWriter.hpp"
#include "MacApp/MacAppFixture.hpp"
#include "MacShellScreens/MainWindowScreen.hpp"
#include "SessionReview/TranscriptFixture.hpp"
#include "TranscriptView/Quick/Sharing.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fstream>

namespace tolva::MacShell {
namespace {

using ScreenTest::Screen;
using TolvaCore::Date;
using TolvaCore::JobStage;
using TolvaCore::Uuid;

class DetailOnAppTest : public testing::Test, protected MacApp::Testing::OpenApp {
 protected:
  DetailOnAppTest() {
    shell = std::make_unique<ShellModel>(*app, [](std::string&) { return LockViewModel::Verdict::accepted; });
    folder = makeFolder(TolvaCore::FolderKind::general, "Team")->id;
  }

  TolvaUI::GalleryScreen window() { return Testing::mainWindow(*shell); }

  Uuid session(std::string title, JobStage stage) {
    const auto date = Date::now().advanced(-3600);
    const auto made = records().createSession(folder, date, TolvaCore::RecordingMode::meeting, std::nullopt, "en",
                                              std::move(title), false, std::nullopt, Uuid::random(), date);
    records().setStage(stage, made.id);
    return made.id;
  }

  // Four seconds of sound and a transcript of two words, ready to check.
  Uuid transcribed(std::string title = "Intake") {
    return transcribe(session(std::move(title), JobStage::readyForReview));
  }
  Uuid transcribe(const Uuid& id) {
    records().setStage(JobStage::readyForReview, id);
    const auto recording = temp.path() / "recording";
    std::filesystem::create_directories(recording);
    AudioIO::PCMFileWriter writer(recording / "segment-0001.caf", 48'000);
    writer.append(std::vector<float>(4 * 48'000, 0.2f));
    writer.finish();
    const auto manifest = TolvaCore::RecordingManifest::singleTrack(
        TolvaCore::RecordingSource::recordedInApp, {{"segment-0001.caf", 0, 4 * 48'000, 48'000, 4 * 48'000}}, {}, {},
        std::nullopt, false, Date::now());
    records().setDuration(manifest, id);
    const auto* environment = app->model().environment();
    AppServices::AudioStore(environment->records, environment->vault, environment->paths)
        .sealRecording(manifest, recording, id);
    using SessionReview::Testing::machineOf;
    using SessionReview::Testing::segment;
    records().saveMachineTranscript(
        machineOf({segment(Uuid::random(), 0, {{" Good", {0, 48'000}, 0.9f}, {" morning", {48'000, 96'000}, 0.9f}})}),
        id);
    return id;
  }

  bool enabled(Command command) { return Testing::isEnabled(*shell, command); }

  std::unique_ptr<ShellModel> shell;
  Uuid folder;
};

TEST_F(DetailOnAppTest, ShowsTheSelectedTranscriptOrWhereItsTranscriptionStands) {
  const auto intake = transcribed();
  const auto waiting = session("Follow-up", JobStage::recorded);
  run([&](auto done) { app->refreshLibrary(done); });

  Screen screen(window());
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("library-window"); }));
  EXPECT_EQ(shell->detail(), nullptr);

  app->library().setSelectedRecordingID(intake);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("word-0-1"); }));
  EXPECT_EQ(screen.text("transcript-title"), "Intake");
  EXPECT_FALSE(screen.isShown("transcribing-detail"));
  auto* first = shell->detail();

  app->library().setSelectedRecordingID(waiting);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("transcribing-detail"); }));
  EXPECT_NE(shell->detail(), first);
  EXPECT_FALSE(screen.has("word-0-1"));
  EXPECT_EQ(screen.text("detail-title"), "Not transcribed yet");
  EXPECT_EQ(screen.text("detail-action"), "Transcribe");

  app->library().setSelectedRecordingID(std::nullopt);
  ASSERT_TRUE(screen.waitFor([&] { return shell->detail() == nullptr; }));
  EXPECT_FALSE(screen.has("transcript-detail"));
}

TEST_F(DetailOnAppTest, ATranscriptThatComesWhileSelectedIsShown) {
  const auto waiting = session("Follow-up", JobStage::recorded);
  run([&](auto done) { app->refreshLibrary(done); });
  Screen screen(window());
  app->library().setSelectedRecordingID(waiting);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("transcribing-detail"); }));

  transcribe(waiting);
  run([&](auto done) { app->refreshLibrary(done); });
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("word-0-1"); }));
  EXPECT_FALSE(screen.isShown("transcribing-detail"));
}

TEST_F(DetailOnAppTest, TheMenuExportsTheSelectedTranscriptToTheChosenFile) {
  const auto intake = transcribed();
  run([&](auto done) { app->refreshLibrary(done); });
  Screen screen(window());
  EXPECT_FALSE(enabled(Command::exportTranscript));

  app->library().setSelectedRecordingID(intake);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("word-0-1") && enabled(Command::exportTranscript); }));
  auto* sharing = qobject_cast<TranscriptView::Sharing*>(shell->detail()->property("sharing").value<QObject*>());
  ASSERT_NE(sharing, nullptr);
  std::optional<QString> asked;
  QObject::connect(sharing, &TranscriptView::Sharing::chooseDestination, [&](const QString& name) { asked = name; });
  shell->trigger(static_cast<int>(Command::exportTranscript));
  ASSERT_TRUE(screen.waitFor([&] { return asked.has_value(); }));

  const auto file = temp.path() / "intake.txt";
  sharing->saveTo(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  ASSERT_TRUE(screen.waitFor([&] { return std::filesystem::exists(file); }));
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("Good morning"), std::string::npos) << text;
}

TEST_F(DetailOnAppTest, TheHeaderKeepsItsButtonsWholeAndElidesTheTitleDownToTheMinimumWidth) {
  const auto intake = transcribed("December 14, 2026 at 2:14 PM, first session with the family");
  run([&](auto done) { app->refreshLibrary(done); });
  app->library().setSelectedRecordingID(intake);
  ASSERT_TRUE(processEventsUntil([&] { return app->inspectorIsAvailable(); }));
  const int narrowest = static_cast<int>(shell->minimumWidth());
  EXPECT_EQ(narrowest, 1103);

  for (const int width : {narrowest, 1180, 1400}) {
    SCOPED_TRACE(width);
    Screen screen(window(), {Gallery::Appearance::light, {width, 760}});
    ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("word-0-1"); }));
    screen.render();
    const auto box = [&](const char* name) {
      auto& item = screen.item(name);
      return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    for (const char* button : {"approve", "find", "export-menu"}) {
      auto& item = screen.item(button);
      EXPECT_GE(item.width(), item.implicitWidth()) << button << " is cut";
    }
    const auto header = box("transcript-header");
    // The header's row stays inside the transcript, left of the inspector.
    EXPECT_LE(box("export-menu").right(), header.right());
    EXPECT_LE(header.right(), box("transcript-view").right());
    EXPECT_LE(box("transcript-detail").right(), width);
    EXPECT_LE(box("transcript-title").right(), box("approve").left());
    EXPECT_GE(box("transcript-title").width(), 100);
    EXPECT_TRUE(screen.property("transcript-title", "truncated").toBool());
  }
}

TEST_F(DetailOnAppTest, TheInspectorsRequestOpensTheWindowsSheetWhichDividesAgain) {
  const auto intake = transcribed();
  run([&](auto done) { app->refreshLibrary(done); });
  Screen screen(window());
  app->library().setSelectedRecordingID(intake);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("change-speaker-count"); }));
  EXPECT_FALSE(screen.isShown("speaker-count-sheet"));

  screen.click("change-speaker-count");
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("speaker-count-sheet"); }));
  EXPECT_EQ(app->speakerCountSession(), intake);
  // The transcript's one speaker.
  EXPECT_EQ(screen.text("speaker-count"), "Speakers: 1");
  screen.click("more");
  screen.click("more");
  EXPECT_EQ(screen.text("speaker-count"), "Speakers: 3");
  EXPECT_EQ(app->model().jobs().progressOf(intake), nullptr);

  screen.click("divide-again");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("speaker-count-sheet"); }));
  EXPECT_FALSE(app->speakerCountSession().has_value());
  ASSERT_TRUE(screen.waitFor([&] { return app->model().jobs().progressOf(intake) != nullptr; }));
  EXPECT_EQ(records().session(intake)->declaredParticipants, 3);
}

TEST_F(DetailOnAppTest, TheSpeakerCountSheetClosedByEscapeOrCancelChangesNothing) {
  const auto intake = transcribed();
  run([&](auto done) { app->refreshLibrary(done); });
  const auto declared = records().session(intake)->declaredParticipants;
  Screen screen(window());
  app->library().setSelectedRecordingID(intake);
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("change-speaker-count"); }));

  screen.click("change-speaker-count");
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("speaker-count-sheet"); }));
  screen.click("more");
  QTest::keyClick(&screen.host().window(), Qt::Key_Escape);
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("speaker-count-sheet"); }));
  EXPECT_FALSE(app->speakerCountSession().has_value());

  // Asked again, the sheet starts afresh from the transcript.
  screen.click("change-speaker-count");
  ASSERT_TRUE(screen.waitFor([&] { return screen.isShown("speaker-count-sheet"); }));
  EXPECT_EQ(screen.text("speaker-count"), "Speakers: 1");
  screen.click("cancel");
  ASSERT_TRUE(screen.waitFor([&] { return !screen.has("speaker-count-sheet"); }));
  EXPECT_FALSE(app->speakerCountSession().has_value());

  screen.wait(200);
  EXPECT_EQ(app->model().jobs().progressOf(intake), nullptr);
  EXPECT_EQ(records().session(intake)->declaredParticipants, declared);
  EXPECT_TRUE(screen.isShown("word-0-1"));
}

}  // namespace
}  // namespace tolva::MacShell
