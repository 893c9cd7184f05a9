// "Save a copy…": which answers of the save dialog are written, that a
// refused one is told, and where the dialog is asked to open.
#include "TranscriptView/Quick/Sharing.hpp"
#include "TranscriptView/Samples/SampleSession.hpp"
#include "TranscriptView/Samples/TranscriptSample.hpp"
#include "TranscriptViewScreens/ScreenDriving.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <functional>

namespace tolva::TranscriptView {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Points the home folder (and so the documents folder) at `home` for the
// test's length.
class HomeAt {
 public:
  explicit HomeAt(const fs::path& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")),
        hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
  }
  ~HomeAt() {
    qputenv("HOME", home_);
    if (hadConfig_) qputenv("XDG_CONFIG_HOME", config_);
    else qunsetenv("XDG_CONFIG_HOME");
  }

 private:
  QByteArray home_, config_;
  bool hadConfig_;
};

struct Shared {
  SampleSession session;
  Sharing sharing{session, {}, {}};
};

TEST(SaveDestination, WritesOnlyAbsoluteLocalFilesAndTellsOfTheRest) {
  TempFolder temp;
  const auto absolute = QString::fromStdString((temp.path() / "out.txt").string());
  struct Case {
    const char* name;
    QUrl destination;
    bool written;
  };
  for (const auto& c : std::vector<Case>{
           {"file URL", QUrl::fromLocalFile(absolute), true},
           {"absolute path without a scheme", QUrl(absolute), true},
           {"relative path", QUrl("out.txt"), false},
           {"relative file URL", QUrl("file:out.txt"), false},
           {"other scheme", QUrl("http://example.com" + absolute), false},
           {"path cut short by a fragment", QUrl(absolute + "#2"), false},
           {"empty", QUrl(), false}}) {
    SCOPED_TRACE(c.name);
    fs::remove(temp.path() / "out.txt");
    Shared shared;
    shared.sharing.shareTranscript("save");
    shared.sharing.saveTo(c.destination);
    EXPECT_EQ(fs::exists(temp.path() / "out.txt"), c.written);
    if (c.written) {
      EXPECT_EQ(contents(temp.path() / "out.txt"), *shared.session.plainText("en_US"));
      EXPECT_EQ(shared.session.notes, (std::vector<SampleSession::Note>{{"Save a copy", false}}));
      EXPECT_EQ(shared.sharing.notice(), "");
    } else {
      EXPECT_TRUE(shared.session.notes.empty());
      EXPECT_EQ(shared.sharing.notice(), "The transcript could not be exported");
      EXPECT_EQ(shared.sharing.noticeDetail(), "Try again.");
    }
  }
}

TEST(SaveDestination, ARefusedRecordingDestinationIsTold) {
  TempFolder temp;
  Shared shared;
  shared.session.setExportFile(temp.path() / "exported.m4a");
  shared.sharing.shareRecording("save");
  ASSERT_TRUE(processEventsUntil([&] { return !shared.sharing.isExporting(); }));
  shared.sharing.saveTo(QUrl("sound.m4a"));
  EXPECT_EQ(shared.sharing.notice(), "The recording could not be exported");
  EXPECT_TRUE(shared.session.notes.empty());
}

TEST(SaveDestination, TheDialogOpensInDocumentsWithTheSuggestedName) {
  TempFolder home;
  HomeAt homeAt(home.path());
  const auto documents = home.path() / "Documents";
  fs::create_directories(documents);
  TempFolder temp;
  Shared shared;
  shared.session.setExportFile(temp.path() / "exported.m4a");
  const auto file = [](const fs::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); };

  int changes = 0;
  QObject::connect(&shared.sharing, &Sharing::destinationChanged, [&] { ++changes; });
  shared.sharing.shareTranscript("save");
  EXPECT_EQ(shared.sharing.saveFolder(), file(documents));
  EXPECT_EQ(shared.sharing.suggestedFile(), file(documents / "Transcript.txt"));

  shared.sharing.shareRecording("save");
  ASSERT_TRUE(processEventsUntil([&] { return !shared.sharing.isExporting(); }));
  EXPECT_EQ(shared.sharing.suggestedFile(), file(documents / "exported.m4a"));

  // The same name again is offered anew, over whatever the user chose before.
  shared.sharing.shareTranscript("save");
  EXPECT_EQ(shared.sharing.suggestedFile(), file(documents / "Transcript.txt"));
  EXPECT_EQ(changes, 3);

  // Without a documents folder the dialog opens at home.
  fs::remove(documents);
  shared.sharing.shareTranscript("save");
  EXPECT_EQ(shared.sharing.saveFolder(), file(home.path()));
  EXPECT_EQ(shared.sharing.suggestedFile(), file(home.path() / "Transcript.txt"));
}

// Qt's own save dialog, as the offscreen platform shows it inside the window:
// it opens on the suggested file, and a name typed into it is saved there.
TEST(SaveDialog, OpensOnTheSuggestedFileAndSavesATypedName) {
  TempFolder home;
  HomeAt homeAt(home.path());
  const auto documents = home.path() / "Documents";
  fs::create_directories(documents);
  Testing::Screen screen{"transcript.view"};
  auto& models = *qobject_cast<DetailModels*>(screen.sample());
  auto& sample = *qobject_cast<TranscriptSample*>(models.parent());
  auto* dialog = screen.root().findChild<QObject*>("save-dialog");
  ASSERT_NE(dialog, nullptr);
  // The screen is put into its window after it was made, so the dialog is
  // told where to show, as the application's window tells it by itself.
  dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(&screen.window()));
  const auto open = [&] { return dialog->property("visible").toBool(); };
  const auto fileName = [&] { return screen.text("fileNameTextField").toStdString(); };

  // Its accept button says what it does: Qt's own label is "Open".
  // The dialog's items hang in the window's overlay, not among the screen's
  // children, so they are looked for in the drawn tree.
  const std::function<bool(QQuickItem*)> holdsSaveButton = [&](QQuickItem* item) {
    if (!item->isVisible()) return false;
    if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == "Save") return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), holdsSaveButton);
  };
  const auto showsSaveButton = [&] { return holdsSaveButton(screen.window().contentItem()); };
  EXPECT_FALSE(showsSaveButton());

  screen.click("export-menu");
  screen.click("transcript-save");
  ASSERT_TRUE(processEventsUntil(open));
  EXPECT_TRUE(showsSaveButton());
  EXPECT_EQ(dialog->property("currentFolder").toUrl().toString().toStdString(), models.sharing().saveFolder().toString().toStdString());
  EXPECT_EQ(fileName(), "Transcript.txt");

  screen.click("fileNameTextField");
  QTest::keySequence(&screen.window(), QKeySequence::SelectAll);
  for (const char c : std::string("intake.txt")) QTest::keyClick(&screen.window(), c);
  QTest::keyClick(&screen.window(), Qt::Key_Return);
  // Accepted as its accept button does, whatever label this Qt gives it.
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(processEventsUntil([&] { return !open(); }));
  EXPECT_EQ(contents(documents / "intake.txt"), *sample.session().plainText("en_US"));
  EXPECT_EQ(models.sharing().notice(), "");

  // The next export offers its own name, not the one typed last.
  sample.session().setExportFile(home.path() / "exported.m4a");
  screen.click("export-menu");
  screen.click("recording-save");
  ASSERT_TRUE(processEventsUntil(open));
  EXPECT_EQ(fileName(), "exported.m4a");
}

}  // namespace
}  // namespace tolva::TranscriptView
