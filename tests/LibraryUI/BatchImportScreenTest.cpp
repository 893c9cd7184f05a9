#include "GuiApplication.hpp"
#include "LibraryUI/Quick/BatchImportModel.hpp"
#include "LibraryUI/Screens/LibraryScreens.hpp"
#include "ScreenTest/Screen.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace tolva::LibraryUI::Testing {
namespace {

using ScreenTest::Screen;

BatchImportModel& modelOf(Screen& screen) {
  return *qobject_cast<BatchImportModel*>(screen.host().root().property("model").value<QObject*>());
}

bool shown(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

// Opens a picker and chooses its item at `index`.
void choose(Screen& screen, const QString& picker, int index) {
  screen.click(picker);
  screen.wait(50);
  screen.click(picker + "_" + QString::number(index));
  screen.wait(50);
}

TEST(BatchImportScreen, EveryLibraryScreenDrawsInLightAndDark) {
  for (const auto& entry : libraryScreens()) {
    for (const auto look : {Gallery::Appearance::light, Gallery::Appearance::dark}) {
      Gallery::ShowOptions options;
      options.appearance = look;
      Screen screen(entry.name, options);
      EXPECT_FALSE(ScreenTest::isBlank(screen.render())) << entry.name.toStdString();
    }
  }
}

TEST(BatchImportScreen, WithoutAFolderNothingCanBeImportedUntilOneIsChosen) {
  Screen screen("library.batchImport");
  EXPECT_EQ(screen.text("batch-title"), "Import 3 recordings");  // the unsupported file does not count
  EXPECT_EQ(screen.property("batch-folder", "currentText").toString(), "Choose a folder");
  EXPECT_FALSE(screen.property("batch-import", "enabled").toBool());
  EXPECT_FALSE(shown(screen, "batch-estimate"));

  // The unsupported file: its note and no pickers.
  EXPECT_EQ(screen.text("batch-row-3-note"), "DOCX files are not supported");
  EXPECT_FALSE(shown(screen, "batch-row-3-type"));
  EXPECT_FALSE(shown(screen, "batch-row-3-language"));
  EXPECT_EQ(screen.text("batch-row-3-length"), "Unknown");
  EXPECT_EQ(screen.text("batch-row-1-note"), "Video: only the sound is imported");
  EXPECT_EQ(screen.text("batch-row-0-length"), "52 min");

  choose(screen, "batch-folder", 2);  // "Tuesday group", after "Choose a folder" and "P-014"
  EXPECT_EQ(screen.property("batch-folder", "currentText").toString(), "Tuesday group");
  EXPECT_TRUE(screen.property("batch-import", "enabled").toBool());
  ASSERT_TRUE(shown(screen, "batch-estimate"));
  EXPECT_EQ(screen.text("batch-estimate"),
            "Transcribed one after another on this computer: about 20 minutes for all 3. You can keep working; progress "
            "shows in the sidebar and the tray.");
  // A group folder keeps conversations; once a row is a meeting the batch
  // asks about patients.
  EXPECT_EQ(screen.property("batch-row-0-type", "currentText").toString(), "Conversation");
  EXPECT_FALSE(shown(screen, "batch-discusses-patients"));
  choose(screen, "batch-row-0-type", 0);
  EXPECT_EQ(screen.property("batch-row-0-type", "currentText").toString(), "Meeting");
  ASSERT_TRUE(shown(screen, "batch-discusses-patients"));
  choose(screen, "batch-discusses-patients", 1);
  EXPECT_TRUE(modelOf(screen).batch().discussesPatients);
  EXPECT_FALSE(shown(screen, "batch-session-type"));
  EXPECT_EQ(modelOf(screen).folderNames().size(), 4);  // "Choose a folder" is gone
}

TEST(BatchImportScreen, RowsFollowTheirTypeAndTheKindOfTherapy) {
  Screen screen("library.batchImport.patientFolder");
  EXPECT_EQ(screen.property("batch-row-0-type", "currentText").toString(), "Session");
  EXPECT_TRUE(shown(screen, "batch-session-type"));
  EXPECT_FALSE(shown(screen, "batch-row-0-speakers"));
  EXPECT_EQ(screen.text("batch-row-0-fixedSpeakers"), "Couple");  // the folder's kind of therapy

  choose(screen, "batch-session-type", 2);
  EXPECT_EQ(screen.text("batch-row-0-fixedSpeakers"), "Family");
  EXPECT_EQ(modelOf(screen).batch().sessionType, TolvaCore::SessionType::family);

  choose(screen, "batch-row-0-type", 1);  // Conversation: the speaker picker comes back
  EXPECT_EQ(modelOf(screen).batch().rows[0].mode, TolvaCore::RecordingMode::conversation);
  ASSERT_TRUE(shown(screen, "batch-row-0-speakers"));
  choose(screen, "batch-row-0-speakers", 3);
  EXPECT_EQ(modelOf(screen).batch().rows[0].speakers, SpeakerChoice::count(3));
  EXPECT_EQ(screen.property("batch-row-0-speakers", "currentText").toString(), "3");

  choose(screen, "batch-row-1-language", 2);  // "en", "he", "de"
  EXPECT_EQ(modelOf(screen).batch().rows[1].language, TolvaCore::LanguageCode("de"));

  screen.click("batch-names-after-file");
  EXPECT_FALSE(modelOf(screen).batch().namesAfterFile);
}

TEST(BatchImportScreen, ImportingShowsProgressThenEachFailedFileWithItsReason) {
  Screen screen("library.batchImport.patientFolder");
  screen.click("batch-import");
  EXPECT_EQ(modelOf(screen).phase(), "importing");
  EXPECT_EQ(screen.text("batch-progress-text"), "Importing file 1 of 3: Monday intake.m4a");
  EXPECT_TRUE(shown(screen, "batch-stop"));
  EXPECT_FALSE(shown(screen, "batch-import"));
  ASSERT_TRUE(runEventsUntil([&] { return modelOf(screen).phase() == "finished"; }, 10'000));
  screen.wait(50);
  EXPECT_EQ(screen.text("batch-result"), "2 recordings were imported.");
  EXPECT_EQ(screen.property("batch-failure-0", "text").toString(),
            "short note.wav: The sound is shorter than one second.");
  EXPECT_FALSE(screen.has("batch-failure-1"));
  EXPECT_EQ(screen.property("batch-progress", "value").toDouble(), 1.0);

  bool closed = false;
  QObject::connect(&modelOf(screen), &BatchImportModel::closeRequested, [&] { closed = true; });
  EXPECT_EQ(screen.text("batch-cancel"), "Done");
  screen.click("batch-cancel");
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing
