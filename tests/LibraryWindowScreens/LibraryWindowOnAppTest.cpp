// The library window over a real application model in a temporary library,
// its master key in a private Secret Service: recordings appear as the
// library changes, each naming its day, and can be searched; the inspector
// follows the selection; a folder is made through the sheet; a recording is
// dragged onto a folder; the player bar plays on the simulated output.
// GLib first: Qt's keywords would otherwise clash with its headers.
#include "AppModel/PrivateKeyring.hpp"
#include "AppModel/AppModelFixture.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "LibraryFeed/LibraryWindowHost.hpp"
#include "Platform/AudioOutput/SimulatedAudioOutput.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "ScreenTest/Screen.hpp"
#include "SessionReview/TranscriptFixture.hpp"

#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tolva::LibraryFeed {
namespace {

using AppModel::Testing::Harness;
using ScreenTest::Screen;
using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::JobStage;
using TolvaCore::Uuid;

constexpr double day = 86400;

class LibraryWindowOnAppTest : public testing::Test, protected Harness {
 protected:
  static void SetUpTestSuite() { AppModel::Testing::PrivateKeyring::start(); }
  static void TearDownTestSuite() { AppModel::Testing::PrivateKeyring::stop(); }

  LibraryWindowOnAppTest() {
    keyring = std::make_shared<PlatformSecureStore::SecretServiceStore>(*authentication);
    app = model();
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
    host = std::make_unique<LibraryWindowHost>(
        *app, std::make_shared<NoLibrarySync>(), [this](const Uuid& id) { return review(id); },
        LibraryWindowHost::ShellActions{}, [] { return Date::now(); });
  }
  ~LibraryWindowOnAppTest() override {
    host.reset();
    reviews.clear();
    keyring->remove({platform().applicationIdentifier, "master-key", false, std::nullopt});
  }

  Records::RecordsStore& records() { return *app->environment()->records; }

  Uuid folder(FolderKind kind, std::string name) {
    std::optional<Uuid> made;
    app->createFolder(kind, std::move(name), "", std::nullopt, [&](auto folder) { made = folder->id; });
    EXPECT_TRUE(processEventsUntil([&] { return made.has_value(); }));
    return made.value_or(Uuid());
  }
  Uuid session(const Uuid& folder, std::string title, double age, JobStage stage) {
    const auto date = Date::now().advanced(-age);
    const auto made = records().createSession(folder, date, TolvaCore::RecordingMode::meeting, std::nullopt, "en",
                                              std::move(title), false, std::nullopt, Uuid::random(), date);
    records().setStage(stage, made.id);
    return made.id;
  }
  // 13 seconds of sound and a transcript, ready to check.
  Uuid sessionWithSound(const Uuid& folder) {
    const auto id = session(folder, "Intake", 3600, JobStage::readyForReview);
    const auto recording = temp.path() / "recording";
    std::filesystem::create_directories(recording);
    AudioIO::PCMFileWriter writer(recording / "segment-0001.caf", 48'000);
    writer.append(std::vector<float>(13 * 48'000, 0.2f));
    writer.finish();
    const auto manifest = TolvaCore::RecordingManifest::singleTrack(
        TolvaCore::RecordingSource::recordedInApp, {{"segment-0001.caf", 0, 13 * 48'000, 48'000, 13 * 48'000}}, {},
        {}, std::nullopt, false, Date::now());
    records().setDuration(manifest, id);
    audio().sealRecording(manifest, recording, id);
    using SessionReview::Testing::machineOf;
    using SessionReview::Testing::segment;
    records().saveMachineTranscript(machineOf({segment(Uuid::random(), 0, {{" Hello", {0, 48'000}, 0.9f}})}), id);
    return id;
  }
  AppServices::AudioStore audio() {
    const auto* environment = app->environment();
    return {environment->records, environment->vault, environment->paths};
  }
  SessionReview::ReviewModel* review(const Uuid& id) {
    auto& made = reviews[id];
    if (!made) {
      const auto* environment = app->environment();
      SessionReview::ReviewEnvironment where{environment->records, std::make_shared<AppServices::AudioStore>(audio()),
                                             &output, &calls, &wallClock, TolvaCore::Calendar::gregorian("UTC")};
      made = std::make_unique<SessionReview::ReviewModel>(
          id, where, [](const Uuid&, auto answer) { answer(SessionReview::SoundForPlayback::ready); },
          [] { return false; }, [] {});
      made->open();
    }
    return made.get();
  }

  Screen show() {
    return Screen(TolvaUI::GalleryScreen{"library", "Tolva.LibraryWindow", "LibraryWindow", [this](QObject*) {
                                           return QVariantMap{
                                               {"model", QVariant::fromValue<QObject*>(&host->window())}};
                                         }});
  }
  static QString key(const Uuid& id) { return QString::fromStdString(id.text()); }
  // A plain text dragged in from outside the window and dropped at `at`;
  // whether the window took it.
  static bool dropText(Screen& screen, const QString& text, QPoint at) {
    QMimeData mime;
    mime.setText(text);
    auto& window = screen.host().window();
    const auto actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(at, actions, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QDropEvent drop(QPointF(at), actions, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
  }
  static bool waitFor(Screen& screen, const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) screen.wait(20);
    return done();
  }

  Platform::SimulatedAudioOutput output;
  ScreenRuntime::EngineCalls calls;
  TolvaCore::SystemWallClock wallClock;
  std::unique_ptr<AppModel::AppModel> app;
  std::map<Uuid, std::unique_ptr<SessionReview::ReviewModel>> reviews;
  std::unique_ptr<LibraryWindowHost> host;
};

TEST_F(LibraryWindowOnAppTest, RecordingsAppearAsTheLibraryChangesEachNamingItsDayAndCanBeSearched) {
  const auto group = folder(FolderKind::group, "Tuesday group");
  const auto today = session(group, "Morning round", 1, JobStage::recorded);
  const auto yesterday = session(group, "Case review", day, JobStage::readyForReview);
  app->libraryDidChange();
  auto screen = show();
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("rows", "count").toInt() == 2; }));
  EXPECT_TRUE(screen.text("detail-" + key(today)).contains("· Today ·"));
  EXPECT_TRUE(screen.text("detail-" + key(yesterday)).contains("· Yesterday ·"));
  EXPECT_EQ(screen.text("status-" + key(today)), "Waiting");
  EXPECT_EQ(screen.property("count-transcribing", "text").toString(), "1");

  // A recording made meanwhile, and one whose transcript became ready.
  const auto older = session(group, "Intake interview", 10 * day, JobStage::recorded);
  records().setStage(JobStage::readyForReview, today);
  app->libraryDidChange();
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("rows", "count").toInt() == 3; }));
  EXPECT_FALSE(screen.property("status-" + key(today), "visible").toBool());  // to check, nothing flagged
  EXPECT_EQ(screen.property("count-toCheck", "text").toString(), "2");
  EXPECT_FALSE(screen.text("detail-" + key(older)).contains("Today"));

  screen.type("search", "tuesday INTAKE");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("rows", "count").toInt() == 1; }));
  EXPECT_TRUE(screen.has("title-" + key(older)));
}

TEST_F(LibraryWindowOnAppTest, TheInspectorShowsTheSelectedRecording) {
  const auto group = folder(FolderKind::group, "Tuesday group");
  const auto ready = session(group, "Case review", 3600, JobStage::readyForReview);
  app->libraryDidChange();
  auto screen = show();
  ASSERT_TRUE(waitFor(screen, [&] { return screen.has("row-" + key(ready)); }));
  EXPECT_TRUE(screen.property("noSelection", "visible").toBool());

  screen.click("row-" + key(ready));
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("inspector", "visible").toBool(); }));
  // The detail and the folder choices fill in after the inspector shows.
  waitFor(screen, [&] {
    return screen.text("detailTitle") == "Case review" &&
           screen.property("folderPicker", "currentText").toString() == "Tuesday group";
  });
  EXPECT_EQ(screen.text("detailTitle"), "Case review");
  EXPECT_EQ(screen.property("folderPicker", "currentText").toString(), "Tuesday group");
}

TEST_F(LibraryWindowOnAppTest, ANewFolderIsMadeThroughTheSheetAndChosen) {
  app->libraryDidChange();
  auto screen = show();
  screen.click("new-folder");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("newFolderSheet", "visible").toBool(); }));
  EXPECT_EQ(screen.property("folder-kind", "currentText").toString(), "Patient");
  screen.type("folder-name-field", "Dana Levi");
  screen.wait(20);
  EXPECT_EQ(screen.property("folder-initials-field", "text").toString(), "DL");
  screen.click("createFolder");

  ASSERT_TRUE(waitFor(screen, [&] { return records().folders().size() == 1; }));
  const auto made = records().folders()[0];
  EXPECT_EQ(made.displayCode, "DL");
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("listTitle") == "D. L."; }));
  EXPECT_TRUE(screen.has("section-" + key(made.id)));
  EXPECT_FALSE(screen.property("newFolderSheet", "visible").toBool());
}

TEST_F(LibraryWindowOnAppTest, ARecordingDraggedOntoAFolderMovesThere) {
  const auto from = folder(FolderKind::group, "From here");
  const auto to = folder(FolderKind::general, "To there");
  const auto moved = session(from, "Moved one", 3600, JobStage::recorded);
  app->libraryDidChange();
  auto screen = show();
  ASSERT_TRUE(waitFor(screen, [&] { return screen.has("row-" + key(moved)) && screen.has("section-" + key(to)); }));

  auto& window = screen.host().window();
  auto centre = [&](const QString& name) {
    auto& item = screen.item(name);
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
  };
  const auto start = centre("row-" + key(moved));
  const auto target = centre("section-" + key(to));
  QTest::mousePress(&window, Qt::LeftButton, {}, start);
  for (int step = 1; step <= 20; ++step) {
    QTest::mouseMove(&window, start + (target - start) * step / 20);
    screen.wait(10);
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, target);

  ASSERT_TRUE(waitFor(screen, [&] { return records().session(moved)->folderID == to; }));
  ASSERT_TRUE(waitFor(screen, [&] { return screen.property("count-" + key(to), "text").toString() == "1"; }));
  EXPECT_FALSE(screen.property("count-" + key(from), "visible").toBool());

  // Texts dropped from elsewhere: the payload with a lower-case id is taken,
  // other forms are refused and move nothing.
  const auto text = "tolva-recording:" + QString::fromStdString(moved.text()).toLower();
  for (const auto& refused : {"Tolva-Recording:" + text.mid(16), text + " ", text.left(51), key(moved)})
    EXPECT_FALSE(dropText(screen, refused, centre("section-" + key(from)))) << refused.toStdString();
  screen.wait(100);
  EXPECT_EQ(records().session(moved)->folderID, to);
  EXPECT_TRUE(dropText(screen, text, centre("section-" + key(from))));
  EXPECT_TRUE(waitFor(screen, [&] { return records().session(moved)->folderID == from; }));
}

TEST_F(LibraryWindowOnAppTest, ThePlayerBarPlaysTheSelectedRecordingOnTheOutput) {
  const auto patient = folder(FolderKind::group, "Tuesday group");
  const auto intake = sessionWithSound(patient);
  app->libraryDidChange();
  auto screen = show();
  ASSERT_TRUE(waitFor(screen, [&] { return screen.has("row-" + key(intake)); }));
  screen.click("row-" + key(intake));
  // The sound is prepared on a worker; until then the bar shows a silent stand-in.
  ASSERT_TRUE(waitFor(screen, [&] {
    return reviews.count(intake) && reviews[intake]->audio() == SessionReview::ReviewModel::AudioState::ready;
  }));
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("durationClock") == "00:13"; }));
  EXPECT_EQ(screen.text("positionClock"), "00:00");

  screen.click("playPause");
  ASSERT_TRUE(waitFor(screen, [&] { return output.isRunning(); }));
  for (int i = 0; i < 3; ++i) {
    screen.wait(60);
    const auto block = output.pull(48'000);
    EXPECT_GT(*std::max_element(block.begin(), block.end()), 0.0f);
  }
  // The position follows the sound that was taken, give or take the read-ahead.
  ASSERT_TRUE(waitFor(screen, [&] { return screen.text("positionClock") >= "00:02"; }));
  EXPECT_LE(screen.text("positionClock"), "00:03");

  screen.click("playPause");
  ASSERT_TRUE(waitFor(screen, [&] { return !output.isRunning(); }));
}

}  // namespace
}  // namespace tolva::LibraryFeed
